#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A TCP "X display" that accepts connections and then either says nothing
# (silent) or sends bytes that are not the X protocol (garbage). Prints the
# display number it listens on, then serves until killed.
import socket
import sys
import threading

mode = sys.argv[1]
listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
for number in range(150, 400):
    try:
        listener.bind(("127.0.0.1", 6000 + number))
        break
    except OSError:
        continue
else:
    sys.exit("no free port for a display")
listener.listen(16)
print(number, flush=True)

held = []


def serve(connection):
    held.append(connection)  # never closed: the client must give up by itself
    if mode == "garbage":
        # Looks like the start of a setup reply that promises far more than comes.
        connection.sendall(b"\x01\x00\x0b\x00\x00\x00\xff\x7f" + b"not an X server " * 4)


while True:
    connection, _ = listener.accept()
    threading.Thread(target=serve, args=(connection,), daemon=True).start()
