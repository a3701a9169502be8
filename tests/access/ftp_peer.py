#!/usr/bin/python3
"""A file server for the transfer tests, on 127.0.0.1 with a free port.

Prints the port on the first line of standard output, then serves until
killed. Options:
  --root DIR            directory served (read-only)
  --user U --password P the one login accepted (mode "server")
  --record FILE         accept any login and append every USER/PASS line to FILE
  --log FILE            append "<peer address> <command>" for every command
  --cut N               close the data connection after N bytes of a download
  --lie                 with --cut: report the cut transfer as complete (226)
  --rate B              send downloads at B bytes per second (to watch the progress)
"""
import argparse
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer
import logging

ap = argparse.ArgumentParser()
ap.add_argument("--root", required=True)
ap.add_argument("--user", default="xrkunde")
ap.add_argument("--password", default="geheim")
ap.add_argument("--record")
ap.add_argument("--log")
ap.add_argument("--cut", type=int, default=0)
ap.add_argument("--lie", action="store_true")
ap.add_argument("--rate", type=int, default=0)
args = ap.parse_args()
logging.basicConfig(level=logging.CRITICAL)


class AnyLogin(DummyAuthorizer):
    def validate_authentication(self, username, password, handler):
        return None

    def has_user(self, username):
        return True

    def get_home_dir(self, username):
        return args.root

    def get_perms(self, username):
        return "elr"

    def has_perm(self, username, perm, path=None):
        return perm in "elr"

    def get_msg_login(self, username):
        return "Login successful."

    def get_msg_quit(self, username):
        return "Goodbye."


class CuttingDTP(DTPHandler):
    def send(self, data):
        sent = DTPHandler.send(self, data)
        if args.cut and self.tot_bytes_sent >= args.cut and not self._closed:
            if args.lie:
                self.producer_fifo.clear()
            self.handle_close()
        return sent


class Handler(FTPHandler):
    use_sendfile = False if args.cut else True

    def pre_process_command(self, line, cmd, arg):
        if args.log:
            shown = "PASS ****" if cmd == "PASS" else line
            with open(args.log, "a") as f:
                f.write("%s %s\n" % (self.remote_ip, shown))
        if args.record and cmd in ("USER", "PASS"):
            with open(args.record, "a") as f:
                f.write(line + "\n")
        return FTPHandler.pre_process_command(self, line, cmd, arg)


if args.record:
    Handler.authorizer = AnyLogin()
else:
    auth = DummyAuthorizer()
    auth.add_user(args.user, args.password, args.root, perm="elr")
    Handler.authorizer = auth
if args.cut:
    Handler.dtp_handler = CuttingDTP
elif args.rate:
    ThrottledDTPHandler.read_limit = args.rate
    ThrottledDTPHandler.write_limit = args.rate
    Handler.dtp_handler = ThrottledDTPHandler
Handler.banner = "Velmar test server ready."
Handler.auth_failed_timeout = 0.1  # answer a wrong password at once
server = FTPServer(("127.0.0.1", 0), Handler)
print(server.socket.getsockname()[1], flush=True)
try:
    server.serve_forever(handle_exit=True)
except KeyboardInterrupt:
    pass
