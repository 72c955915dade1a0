#!/usr/bin/env python3
"""A polkit authentication agent of the test's own, for one process, answering as told.

    polkit_agent.py PID ANSWER_FILE

Registers with the authority on the system bus (DBUS_SYSTEM_BUS_ADDRESS) for the process PID.
Each time polkit wants the user asked, the agent reads ANSWER_FILE: "approve" answers for
the user offered (as polkit's setuid helper does once PAM accepted the password; polkitd takes
that answer from root only, so the agent runs as root), anything else dismisses the dialog.
Prints "registered" once ready, then "asked <action> <message>" for every question.
"""
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

AGENT_PATH = "/com/mirvo/test/PolkitAgent"
AUTHORITY = ("org.freedesktop.PolicyKit1", "/org/freedesktop/PolicyKit1/Authority")
AUTHORITY_INTERFACE = "org.freedesktop.PolicyKit1.Authority"


def process_subject(pid):
    with open("/proc/%d/stat" % pid) as stat:
        start_time = int(stat.read().rsplit(")", 1)[1].split()[19])
    with open("/proc/%d/status" % pid) as status:
        uid = next(int(line.split()[1]) for line in status if line.startswith("Uid:"))
    return ("unix-process", {"pid": dbus.UInt32(pid), "start-time": dbus.UInt64(start_time),
                             "uid": dbus.Int32(uid)})


class Agent(dbus.service.Object):
    def __init__(self, bus, answer_file):
        super().__init__(bus, AGENT_PATH)
        self.authority = dbus.Interface(bus.get_object(*AUTHORITY), AUTHORITY_INTERFACE)
        self.answer_file = answer_file

    @dbus.service.method("org.freedesktop.PolicyKit1.AuthenticationAgent",
                         in_signature="sssa{ss}sa(sa{sv})", out_signature="")
    def BeginAuthentication(self, action_id, message, icon_name, details, cookie, identities):
        print("asked %s %s" % (action_id, message), flush=True)
        with open(self.answer_file) as answer:
            approve = answer.read().strip() == "approve"
        if not approve:
            raise dbus.DBusException("dismissed by the test",
                                     name="org.freedesktop.PolicyKit1.Error.Cancelled")
        self.authority.AuthenticationAgentResponse2(dbus.UInt32(0), cookie, identities[0])

    @dbus.service.method("org.freedesktop.PolicyKit1.AuthenticationAgent",
                         in_signature="s", out_signature="")
    def CancelAuthentication(self, cookie):
        print("cancelled", flush=True)


def main():
    pid, answer_file = int(sys.argv[1]), sys.argv[2]
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SystemBus()
    agent = Agent(bus, answer_file)
    agent.authority.RegisterAuthenticationAgent(process_subject(pid), "en_US.UTF-8", AGENT_PATH)
    print("registered", flush=True)
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
