# SPDX-License-Identifier: GPL-3.0-or-later
# A stand-in for the desktop's notification service, for the end-to-end tests:
# it owns org.freedesktop.Notifications on the session bus and appends each
# Notify call to a file, one line of tab-separated fields:
#   app name, replaced id, icon, summary, body, urgency, expiry
# with a newline inside a field written as the two characters "\n", so that
# a body of two lines is still one record.
# Run: python3 notification_recorder.py RECORD READY-FILE [CAPABILITY...]
# [--answer-after=SECONDS] (the option anywhere); READY-FILE is made once the
# name is owned. The capabilities default to "body" alone (no markup). With
# --answer-after, a slow service: each call is taken (a Notify recorded) at
# once and answered that many seconds later, other calls taken meanwhile.
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"


class Recorder(dbus.service.Object):
    def __init__(self, bus, record, capabilities, answer_after):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.record = record
        self.capabilities = capabilities
        self.answer_after_ms = int(answer_after * 1000)
        self.last_id = 0

    def answer(self, reply, value):
        if self.answer_after_ms == 0:
            reply(value)
        else:
            GLib.timeout_add(self.answer_after_ms, lambda: reply(value) and False)

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u",
                         async_callbacks=("reply", "error"))
    def Notify(self, app, replaces, icon, summary, body, actions, hints, expiry, reply, error):
        urgency = int(hints["urgency"]) if "urgency" in hints else ""
        fields = [app, str(int(replaces)), icon, summary, body, str(urgency), str(int(expiry))]
        fields = [field.replace("\n", "\\n") for field in fields]
        with open(self.record, "a", encoding="utf-8") as out:
            out.write("\t".join(fields) + "\n")
        self.last_id += 1
        self.answer(reply, dbus.UInt32(self.last_id))

    @dbus.service.method(NAME, in_signature="", out_signature="as", async_callbacks=("reply", "error"))
    def GetCapabilities(self, reply, error):
        self.answer(reply, dbus.Array(self.capabilities, signature="s"))

    @dbus.service.method(NAME, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ["recorder", "orvadel tests", "1", "1.2"]


def main():
    answer_after = 0.0
    arguments = []
    for argument in sys.argv[1:]:
        if argument.startswith("--answer-after="):
            answer_after = float(argument.split("=", 1)[1])
        else:
            arguments.append(argument)
    record, ready = arguments[0], arguments[1]
    capabilities = arguments[2:] or ["body"]
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    reply = bus.request_name(NAME, dbus.bus.NAME_FLAG_DO_NOT_QUEUE)
    if reply != dbus.bus.REQUEST_NAME_REPLY_PRIMARY_OWNER:
        sys.exit("the notification service's name is taken")
    Recorder(bus, record, capabilities, answer_after)
    open(ready, "w").close()
    GLib.MainLoop().run()


main()
