#!/usr/bin/python3
# A stand-in for the KDE Connect daemon on a private bus: one paired, reachable phone (or none
# with --no-phone) whose SMS plugin writes every message it is asked to send to a file, one
# JSON object a line.
import argparse
import json

import dbus
import dbus.bus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SERVICE = "org.kde.kdeconnect"
PHONE = "a1b2c3d4_phone"


class Daemon(dbus.service.Object):
    def __init__(self, bus, phones):
        super().__init__(bus, "/modules/kdeconnect")
        self.phones = phones

    @dbus.service.method("org.kde.kdeconnect.daemon", in_signature="bb", out_signature="as")
    def devices(self, only_reachable, only_paired):
        return self.phones


class Sms(dbus.service.Object):
    def __init__(self, bus, record):
        super().__init__(bus, "/modules/kdeconnect/devices/%s/sms" % PHONE)
        self.record = record

    @dbus.service.method("org.kde.kdeconnect.device.sms", in_signature="avsav")
    def sendSms(self, addresses, text, attachments):
        numbers = [str(address[0]) for address in addresses]
        with open(self.record, "a", encoding="utf-8") as out:
            out.write(json.dumps({"addresses": numbers, "text": str(text)}) + "\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--address", required=True)
    parser.add_argument("--record", required=True)
    parser.add_argument("--no-phone", action="store_true")
    args = parser.parse_args()
    DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(args.address)
    keep = [Daemon(bus, [] if args.no_phone else [PHONE]), Sms(bus, args.record)]
    # Owned last: a client that sees the name finds every object in place.
    name = dbus.service.BusName(SERVICE, bus)
    GLib.MainLoop().run()
    del keep, name


main()
