#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a StatusNotifierItem as a panel would, or clicks it:
#   sni_item.py SERVICE PATH title|tooltip|icon-sizes|menu
#   sni_item.py SERVICE PATH activate [TIMES]
#   sni_item.py SERVICE PATH choose LABEL
# "menu" prints the menu's direction, then an item a line as
# "label|enabled|toggle-state" (toggle-state "-" for a plain item);
# separators are left out.
import sys

import dbus

ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"


def main():
    service, path, what = sys.argv[1:4]
    bus = dbus.SessionBus()
    item = bus.get_object(service, path)
    props = dbus.Interface(item, dbus.PROPERTIES_IFACE)
    if what == "title":
        print(props.Get(ITEM, "Title"))
    elif what == "tooltip":
        _icon, _pixmaps, title, body = props.Get(ITEM, "ToolTip")
        print(title + (("\n" + body) if body else ""))
    elif what == "icon-sizes":
        print(" ".join(f"{w}x{h}" for w, h, _data in props.Get(ITEM, "IconPixmap")))
    elif what == "activate":
        # Asking for no reply, as fast as a bus takes them.
        for _ in range(int(sys.argv[4]) if len(sys.argv) > 4 else 1):
            dbus.Interface(item, ITEM).Activate(dbus.Int32(0), dbus.Int32(0), ignore_reply=True)
        bus.flush()
        props.Get(ITEM, "Id")  # a round trip: every call before it has arrived
    elif what == "choose":
        menu = dbus.Interface(bus.get_object(service, props.Get(ITEM, "Menu")), MENU)
        _revision, (_id, _root, children) = menu.GetLayout(dbus.Int32(0), dbus.Int32(-1), dbus.Array([], signature="s"))
        chosen = [child for child, properties, _ in children if properties.get("label") == sys.argv[4]]
        if not chosen:
            sys.exit(f"no item {sys.argv[4]!r}")
        menu.Event(dbus.Int32(chosen[0]), "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0))
        try:
            props.Get(ITEM, "Id")  # done once this returns; an item that quit is done too
        except dbus.exceptions.DBusException:
            pass
    elif what == "menu":
        menu = bus.get_object(service, props.Get(ITEM, "Menu"))
        print(dbus.Interface(menu, dbus.PROPERTIES_IFACE).Get(MENU, "TextDirection"))
        dbus.Interface(menu, MENU).AboutToShow(dbus.Int32(0))
        _revision, (_id, _root, children) = dbus.Interface(menu, MENU).GetLayout(
            dbus.Int32(0), dbus.Int32(-1), dbus.Array([], signature="s"))
        for _child_id, properties, _grandchildren in children:
            if properties.get("type") == "separator":
                continue
            enabled = "enabled" if properties.get("enabled", True) else "disabled"
            toggle = str(int(properties["toggle-state"])) if properties.get("toggle-type") else "-"
            print(f"{properties.get('label', '')}|{enabled}|{toggle}")
    else:
        sys.exit(f"unknown request {what}")


if __name__ == "__main__":
    main()
