# SPDX-License-Identifier: GPL-3.0-or-later
# A stand-in for the desktop's notification service, for the end-to-end tests:
# it owns org.freedesktop.Notifications on the session bus and appends each
# Notify call to a file, one line of tab-separated fields:
#   app name, replaced id, icon, summary, body, urgency, expiry
# Run: python3 notification_recorder.py RECORD READY-FILE [CAPABILITY...];
# READY-FILE is made once the name is owned. The capabilities default to
# "body" alone (no markup).
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"


class Recorder(dbus.service.Object):
    def __init__(self, bus, record, capabilities):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.record = record
        self.capabilities = capabilities
        self.last_id = 0

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, expiry):
        urgency = int(hints["urgency"]) if "urgency" in hints else ""
        fields = [app, str(int(replaces)), icon, summary, body, str(urgency), str(int(expiry))]
        with open(self.record, "a", encoding="utf-8") as out:
            out.write("\t".join(fields) + "\n")
        self.last_id += 1
        return dbus.UInt32(self.last_id)

    @dbus.service.method(NAME, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return self.capabilities

    @dbus.service.method(NAME, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ["recorder", "orvadel tests", "1", "1.2"]


def main():
    record, ready = sys.argv[1], sys.argv[2]
    capabilities = sys.argv[3:] or ["body"]
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    reply = bus.request_name(NAME, dbus.bus.NAME_FLAG_DO_NOT_QUEUE)
    if reply != dbus.bus.REQUEST_NAME_REPLY_PRIMARY_OWNER:
        sys.exit("the notification service's name is taken")
    Recorder(bus, record, capabilities)
    open(ready, "w").close()
    GLib.MainLoop().run()


main()
