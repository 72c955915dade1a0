#!/usr/bin/env python3
"""polkit's authority as the tests play it, on the bus at ADDRESS.

    fake_polkit_authority.py ADDRESS ANSWER

ANSWER is what every CheckAuthorization gets: authorize, refuse, dismiss, no-agent (what
polkitd says when no agent can ask), unknown-action, or hold (no answer until cancelled).
Each call is printed on stdout as one JSON line, with the D-Bus type of each subject field;
"ready" comes first.
"""
import json
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

INTERFACE = "org.freedesktop.PolicyKit1.Authority"


def report(entry):
    print(json.dumps(entry), flush=True)


class Authority(dbus.service.Object):
    def __init__(self, bus, answer):
        super().__init__(bus, "/org/freedesktop/PolicyKit1/Authority")
        self.answer = answer
        self.held = {}

    @dbus.service.method(INTERFACE, in_signature="(sa{sv})sa{ss}us", out_signature="(bba{ss})",
                         async_callbacks=("reply", "fail"))
    def CheckAuthorization(self, subject, action, details, flags, cancellation_id, reply, fail):
        kind, fields = subject
        report({
            "call": "CheckAuthorization",
            "kind": str(kind),
            "fields": {str(k): [int(v), type(v).__name__] for k, v in fields.items()},
            "action": str(action),
            "details": {str(k): str(v) for k, v in details.items()},
            "flags": int(flags),
            "cancellation": str(cancellation_id),
        })
        empty = dbus.Dictionary({}, signature="ss")
        if self.answer == "authorize":
            reply((True, False, empty))
        elif self.answer == "refuse":
            reply((False, False, empty))
        elif self.answer == "dismiss":
            reply((False, False, dbus.Dictionary({"polkit.dismissed": "true"}, signature="ss")))
        elif self.answer == "no-agent":
            reply((False, True, empty))
        elif self.answer == "unknown-action":
            fail(dbus.DBusException("Action %s is not registered" % action,
                                    name="org.freedesktop.PolicyKit1.Error.Failed"))
        else:
            self.held[str(cancellation_id)] = fail

    @dbus.service.method(INTERFACE, in_signature="s", out_signature="")
    def CancelCheckAuthorization(self, cancellation_id):
        report({"call": "CancelCheckAuthorization", "cancellation": str(cancellation_id)})
        fail = self.held.pop(str(cancellation_id), None)
        if fail:
            fail(dbus.DBusException("Authorization check has been cancelled",
                                    name="org.freedesktop.PolicyKit1.Error.Cancelled"))


def main():
    address, answer = sys.argv[1], sys.argv[2]
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(address)
    authority = Authority(bus, answer)
    name = dbus.service.BusName("org.freedesktop.PolicyKit1", bus)
    report({"call": "ready"})
    GLib.MainLoop().run()
    del authority, name


if __name__ == "__main__":
    main()
