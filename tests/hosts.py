#!/usr/bin/env python3
"""The manual's commands for several machines, on real ssh hosts.

usage: hosts.py [--hold] BUILD_DIR PAGE

Makes three hosts, alpha, beta and gamma: each a network namespace joined
to this one by a veth pair on a private address that no route of the
machine uses (chosen under a lock, so that runs at once take different
ones), with an sshd of its own (its own config and host key, key login
only, on that address alone) in a mount namespace of its own, where the
build installed by
cmake --install (a copy for each host) is bind-mounted on /usr/local, whose
bin is on the PATH of an ssh command, and /usr/bin is an overlay in which
each of the suite's programs is a decoy that writes a wrong answer: a copy
installed on the machine itself, by a package, must never stand in for a
host's.  The ssh command is the system's, with a config file of the test
for the hosts' addresses, the key and the known host keys (a user's
~/.ssh/config); everything else comes from the page.

Runs the blocks of the page's "Several machines" section as they stand:
the lines that set the environment first, then its version check and its
commands that split a file (or a stream) over the hosts, with the program
of each reading program of the build in turn and a generated input of a
case to a line, large enough for several parts a host; each must write one
run's bytes with status 0 and every host must have had parts.  Then, for
every such command, the faults: a host down from the start, a host's sshd
and sessions killed while it runs parts, a host's link pulled while it runs
parts, the program missing on a host, and one that cannot run there.  Each
must end within FAULT_TIME in one run's bytes with status 0, or in another
status with the faulty host, and no other, named as failed in the job log
of the command's --joblog.  The page's checks (its version check, its
look at the job log and its count of the answers) must pass every clean
run, and the version check must fail on a host with a build of another
version and name it.  Then the faults that only the checks find, each
command run with the checks after it by sh -e, as a script would: a full
/tmp on a host (a small tmpfs in its mount namespace), a ~/.bashrc there
that writes a line, and the program stopped there (SIGSTOP) while it runs
a part.  Each must end within FAULT_TIME in one run's bytes with status 0,
or in another status with the faulty host, and no other, named.

Everything it starts is tied to its life: it runs as the init of a PID
namespace of its own (unshare --pid --kill-child), so that when it ends,
however it ends, the kernel kills every process in it, the hosts' sshds
among them; a host's network namespace is held only by its processes, and
its veth pair goes with it; its temporary directory, the key in it, is a
tmpfs in the test's own mount namespace, which goes with it too, leaving
an empty directory that the next run's leftovers() removes.  First it
checks that: a run killed by SIGKILL once its hosts are up (a run of
hosts.py --hold, which makes them, writes what it made as one line of JSON
and waits) leaves no process, namespace, link, route or key, and
leftovers() removes its directory.  Skipped
(harness.skip) where it cannot make namespaces (not root, no sshd or ip,
no CAP_NET_ADMIN) or GNU parallel is missing.
"""

import fcntl
import ipaddress
import json
import os
import random
import pwd
import re
import shlex
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

import harness
import manpage
import programs

HOSTS = ["alpha", "beta", "gamma"]
FAULTY = "gamma"
PREFIX = "numfilters-hosts."  # of the temporary directories' names
FAULT_TIME = 90  # seconds that a run may take, the faults included
NEEDED = ["ip", "sshd", "ssh", "ssh-keygen", "unshare", "nsenter", "mount",
          "parallel", "perl"]
# Held while a run chooses its addresses and puts them on its links.
LOCK = os.path.join(tempfile.gettempdir(), "numfilters-hosts.lock")
# Where the addresses are chosen, a block of 16 for a run.
RANGE = ipaddress.ip_network("10.251.0.0/16")
# Set in the environment of the run as the init of its PID namespace.
INIT = "NUMFILTERS_HOSTS_INIT"

# The holder of a host's namespaces: run by unshare in a new network and
# mount namespace, it makes the mounts (a private /run for sshd, an empty
# home of its own for the user that logs in, whose shell start-up files on
# this machine are not the host's, the host's install on /usr/local, the
# decoys over /usr/bin), says so, and holds them until its standard input,
# a pipe from the test, ends.  The host's sshd joins its namespaces.
HOST_SCRIPT = """set -e
mount --make-rprivate /
mount -t tmpfs tmpfs /run
mkdir -m 755 /run/sshd
mount --bind "$1/home" "$2"
mount --bind "$1/prefix" /usr/local
mount -t tmpfs tmpfs "$1/overlay"
mkdir "$1/overlay/up" "$1/overlay/work"
cp "$1/../decoys/"* "$1/overlay/up/"
mount -t overlay overlay \
	-o "lowerdir=/usr/bin,upperdir=$1/overlay/up,workdir=$1/overlay/work" \
	/usr/bin
echo ready
read -r end || true
"""

SSHD_CONFIG = """ListenAddress {addr}
HostKey {dir}/host_key
PidFile none
AuthorizedKeysFile {tmp}/authorized_keys
PermitRootLogin prohibit-password
PubkeyAuthentication yes
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
StrictModes no
MaxStartups 100
MaxSessions 100
PrintMotd no
"""

DECOY = "#!/bin/sh\necho decoy: the machine's own $0 ran\n"


def sh(*command, check=True):
    p = subprocess.run(command, stdin=subprocess.DEVNULL,
                       capture_output=True)
    if check and p.returncode:
        raise RuntimeError("%s: status %d: %s" % (
            shlex.join(command), p.returncode,
            p.stderr.decode("latin-1")[:300]))
    return p


def routes():
    """The networks that the machine's routes and addresses name, of every
    table, the default route left out."""
    taken = []
    for command in (["ip", "-4", "route", "show", "table", "all"],
                    ["ip", "-4", "-o", "addr", "show"]):
        for line in sh(*command).stdout.decode().splitlines():
            words = line.split()
            if command[2] == "-o":
                words = words[words.index("inet") + 1:]
            elif words[0] in ("unicast", "local", "broadcast", "multicast",
                              "blackhole", "unreachable", "prohibit",
                              "throw", "anycast", "nat"):
                words = words[1:]
            try:
                net = ipaddress.ip_network(words[0], strict=False)
            except ValueError:
                continue  # default
            if net.prefixlen:
                taken.append(net)
    return taken


def addresses():
    """A block of 16 addresses of RANGE that no route or address of the
    machine overlaps, at random, for a run's hosts; the caller holds LOCK
    until its links have them."""
    taken = routes()
    blocks = list(RANGE.subnets(new_prefix=28))
    random.shuffle(blocks)
    for block in blocks:
        if not any(block.overlaps(net) for net in taken):
            return block
    raise RuntimeError("every block of %s is in use" % RANGE)


def netns_processes(ns):
    """The pids of the processes whose network namespace is ns."""
    found = []
    for pid in os.listdir("/proc"):
        try:
            if pid.isdigit() and os.readlink(
                    "/proc/%s/ns/net" % pid) == ns:
                found.append(int(pid))
        except OSError:
            pass
    return found


class Host:
    def __init__(self, tmp, number, name, install, block, hosts):
        hosts.append(self)  # removed whole even if made only in part
        self.name, self.proc, self.holder = name, None, None
        self.dir = os.path.join(tmp, name)
        self.prefix = os.path.join(self.dir, "prefix")
        os.makedirs(os.path.join(self.dir, "overlay"))
        os.makedirs(os.path.join(self.dir, "home"))
        shutil.copytree(install, self.prefix, symlinks=True)
        self.veth = "nfh%s%d" % (os.path.basename(tmp)[-6:].lower(), number)
        self.gateway = str(block[4 * number + 1])
        self.addr = str(block[4 * number + 2])
        log = open(os.path.join(self.dir, "holder.log"), "ab")
        self.holder = subprocess.Popen(
            ["unshare", "--net", "--mount", "sh", "-c", HOST_SCRIPT, "sh",
             self.dir, pwd.getpwuid(0).pw_dir],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log)
        log.close()
        if self.holder.stdout.readline() != b"ready\n":
            with open(os.path.join(self.dir, "holder.log")) as f:
                raise RuntimeError("the namespaces of %s: %s"
                                   % (name, f.read()[-500:]))
        self.ns = os.readlink("/proc/%d/ns/net" % self.holder.pid)
        sh("ip", "link", "add", self.veth, "type", "veth", "peer", "name",
           "host", "netns", str(self.holder.pid))
        sh("ip", "addr", "add", self.gateway + "/30", "dev", self.veth)
        sh("ip", "link", "set", self.veth, "up")
        self.net("ip", "addr", "add", self.addr + "/30", "dev", "host")
        self.net("ip", "link", "set", "lo", "up")
        sh("ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-C", name, "-f",
           os.path.join(self.dir, "host_key"))
        with open(os.path.join(self.dir, "sshd_config"), "w") as f:
            f.write(SSHD_CONFIG.format(addr=self.addr, dir=self.dir, tmp=tmp))
        self.link(True)

    def net(self, *command):
        """Runs a command in the host's network namespace."""
        return sh("nsenter", "-t", str(self.holder.pid), "-n", *command)

    def start(self):
        log = open(os.path.join(self.dir, "sshd.log"), "ab")
        self.proc = subprocess.Popen(
            ["nsenter", "-t", str(self.holder.pid), "-n", "-m",
             shutil.which("sshd"), "-D", "-e", "-f",
             os.path.join(self.dir, "sshd_config")],
            stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        log.close()
        self.reachable()

    def reachable(self):
        end = time.monotonic() + 20
        while time.monotonic() < end:
            try:
                socket.create_connection((self.addr, 22), 1).close()
                return
            except OSError:
                if self.proc.poll() is not None:
                    with open(os.path.join(self.dir, "sshd.log")) as f:
                        raise RuntimeError("the sshd of %s ended: %s"
                                           % (self.name, f.read()[-500:]))
                time.sleep(0.05)
        raise RuntimeError("the sshd of %s does not answer" % self.name)

    def kill(self):
        """Kills the sshd and every session: every process of the host but
        the holder of its namespaces."""
        if self.holder is None or not hasattr(self, "ns"):
            return
        for pid in netns_processes(self.ns):
            if pid != self.holder.pid:
                try:
                    os.kill(pid, signal.SIGKILL)
                except OSError:
                    pass
        if self.proc:
            self.proc.wait(10)
            self.proc = None

    def link(self, up):
        """The host's end of its cable: pulled, its address stays here and
        what is sent to it is lost, as on a real link."""
        self.net("ip", "link", "set", "host", "up" if up else "down")

    def running(self, name):
        """The pids of the host's processes of the program that run a
        part: those of the version check left out."""
        found = []
        for pid in netns_processes(self.ns):
            try:
                with open("/proc/%d/comm" % pid) as f:
                    comm = f.read().strip()
                with open("/proc/%d/cmdline" % pid, "rb") as f:
                    words = f.read().split(b"\0")
                if comm == name and b"--version" not in words:
                    found.append(pid)
            except OSError:
                pass
        return found

    def enter(self, *command):
        """Runs a command in the host's mount namespace."""
        return sh("nsenter", "-t", str(self.holder.pid), "-m", *command)

    def remove(self):
        """Ends every process of the host; its namespaces, and the veth
        pair with them, go with the last."""
        self.kill()
        if self.holder:
            self.holder.kill()
            self.holder.wait()
        sh("ip", "link", "del", self.veth, check=False)


def leftovers():
    """Removes the temporary directories of runs of this test that were
    killed: each is locked (flock) by its run while it lasts.  Their
    processes, namespaces and links ended with them."""
    top = tempfile.gettempdir()
    for name in os.listdir(top):
        path = os.path.join(top, name)
        if not name.startswith(PREFIX) or not os.path.isdir(path):
            continue
        try:
            fd = os.open(path, os.O_RDONLY | os.O_DIRECTORY)
        except OSError:
            continue
        try:
            fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
            shutil.rmtree(path, ignore_errors=True)
        except OSError:
            pass  # a run that lasts
        finally:
            os.close(fd)


def directory():
    """The run's temporary directory: locked while the run lasts, and a
    tmpfs in its own mount namespace, which ends with the run."""
    tmp = tempfile.mkdtemp(prefix=PREFIX)
    fd = os.open(tmp, os.O_RDONLY | os.O_DIRECTORY)
    fcntl.flock(fd, fcntl.LOCK_EX)
    sh("mount", "-t", "tmpfs", "-o", "mode=700", "tmpfs", tmp)
    return tmp


# A chroot for the check that the test skips in one: a tmpfs on "$1" with
# the machine's top-level folders bound into it, its links copied, so that
# everything is where it was but the root is not the mount namespace's.
CHROOT_SCRIPT = """set -e
m=$1
shift
mount --make-rprivate /
mount -t tmpfs chroot "$m"
for entry in /*; do
	if [ -L "$entry" ]; then
		ln -s "$(readlink "$entry")" "$m/${entry#/}"
	elif [ -d "$entry" ]; then
		mkdir "$m/${entry#/}"
		mount --rbind "$entry" "$m/${entry#/}"
	fi
done
exec chroot "$m" "$@"
"""


# Prints the device and inode of the root that joining its own mount
# namespace gives a process, as nsenter -m does: the namespace's own root.
NAMESPACE_ROOT = """import ctypes, os
libc = ctypes.CDLL(None, use_errno=True)
if libc.setns(os.open("/proc/self/ns/mnt", os.O_RDONLY), 0x20000):
    raise SystemExit(os.strerror(ctypes.get_errno()))
root = os.stat("/")
print(root.st_dev, root.st_ino)
"""


def chrooted():
    """Why the test cannot run in a chroot, where it is in one: nsenter -m,
    which runs the hosts' commands in their mount namespaces, puts them at
    the namespace's own root, outside the chroot, where the test's files
    are not.  None where the root is the namespace's, or where that cannot
    be told (it is then the namespace probe's to say)."""
    p = subprocess.run([sys.executable, "-c", NAMESPACE_ROOT],
                       stdin=subprocess.DEVNULL, capture_output=True)
    root = os.stat("/")
    if p.returncode or p.stdout.split() == [
            str(root.st_dev).encode(), str(root.st_ino).encode()]:
        return None
    return ("it runs in a chroot, and its hosts' commands would run outside "
            "it, where its files are not: run it outside a chroot (on the "
            "machine itself, in a container or in a virtual machine)")


def can_run():
    """Why the test cannot make its hosts here, or None."""
    if os.geteuid() != 0:
        return "not root"
    why = chrooted()
    if why:
        return why
    for tool in NEEDED:
        if not shutil.which(tool):
            return tool + " is not installed"
    # Namespaces of the kinds the test makes, which end with the probe.
    p = sh("unshare", "--net", "--mount", "--pid", "--fork", "--mount-proc",
           "ip", "link", "add", "probe", "type", "veth", "peer", "name",
           "probe2", check=False)
    if p.returncode:
        return ("cannot make network, mount and PID namespaces: %s"
                % p.stderr.decode().strip())
    return None


def other_build(build, source, version, out):
    """elimstep compiled as the build compiles it, but for version."""
    with open(os.path.join(build, "compile_commands.json")) as f:
        entry = [e for e in json.load(f) if e["file"] == source][0]
    words = shlex.split(entry["command"])
    compiler, flags = words[0], []
    # The build's version comes in as a header included before the source
    # (-include .../version.h): this copy defines its own instead.
    define = '-DNUMFILTERS_VERSION="%s"' % version
    skip = None
    for word in words[1:]:
        if skip:
            if skip == "-include" and word.endswith("version.h"):
                flags.append(define)
            elif skip == "-include":
                flags += [skip, word]
            skip = None
            continue
        if word in ("-o", "-include"):
            skip = word
            continue
        if word == "-c" or word == source or word.endswith(".o"):
            continue
        flags.append(word)
    if define not in flags:
        raise RuntimeError("the build gives elimstep no version.h: "
                           + entry["command"])
    sh(compiler, *flags, source, "-o", out)


def inputs():
    """An input of a case to a line for every reading program, by name: the
    lines() of its NAME/tests/split.py."""
    made = {}
    for name in programs.programs(harness.TOP):
        module = programs.own(harness.TOP, name, "split.py")
        if programs.reads(harness.TOP, name) and hasattr(module, "lines"):
            made[name] = module.lines
    return made


class Run:
    """One command of the page, as a shell runs it, in its own process
    group so that a run that does not end can be ended whole."""

    running = []

    def __init__(self, script, env, tmp):
        self.tmp, self.started = tmp, time.monotonic()
        self.p = subprocess.Popen(["sh", "-c", script], env=env, cwd=tmp,
                                  stdin=subprocess.DEVNULL,
                                  stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE,
                                  start_new_session=True)
        Run.running.append(self)

    def end(self):
        try:
            out, err = self.p.communicate(
                timeout=max(1, FAULT_TIME - self.elapsed()))
        except subprocess.TimeoutExpired:
            os.killpg(self.p.pid, signal.SIGKILL)
            out, err = self.p.communicate()
            return None, out, err
        return self.p.returncode, out, err

    def elapsed(self):
        return time.monotonic() - self.started

    def alive(self):
        return self.p.poll() is None


def failed_hosts(path):
    """The hosts of the job log's parts that did not exit 0."""
    if not os.path.exists(path):
        return None
    with open(path) as f:
        rows = [line.split("\t") for line in f.read().splitlines()]
    if not rows or rows[0][:2] != ["Seq", "Host"]:
        return None
    column = rows[0].index("Exitval")
    return ({row[1].split("/")[-1] for row in rows[1:]
             if row[column] != "0" or row[column + 1] != "0"},
            [row[1].split("/")[-1] for row in rows[1:]])


SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)


def answers(addr, wait):
    """Whether an sshd answers on addr: a connection that is accepted is
    not enough where the machine's network accepts any."""
    try:
        with socket.create_connection((addr, 22), wait) as s:
            s.settimeout(wait)
            return s.recv(4) == b"SSH-"
    except OSError:
        return False


def hosts_named(text):
    """The hosts that a check's output names."""
    return {host for host in HOSTS
            if re.search(rb"\b%s\b" % host.encode(), text)}


def main():
    hold = sys.argv[1:2] == ["--hold"]
    args = sys.argv[2:] if hold else sys.argv[1:]
    if len(args) != 2:
        sys.exit("usage: hosts.py [--hold] BUILD_DIR PAGE")
    build, page = os.path.abspath(args[0]), args[1]
    if os.environ.get(INIT) != str(os.getpid()):
        why = can_run()
        if why:
            harness.skip("hosts", why)
        # Again as the init of a PID namespace of its own, in a mount
        # namespace of its own with its own /proc: when it ends, every
        # process in it is killed, and when unshare is killed, so is it.
        os.environ[INIT] = "1"
        os.execvp("unshare", ["unshare", "--pid", "--fork", "--kill-child",
                              "--mount-proc", sys.executable,
                              os.path.abspath(__file__)] + sys.argv[1:])
    leftovers()
    hosts = []

    def ended(signum, frame):
        raise SystemExit("ended by %s" % signal.Signals(signum).name)

    for signum in SIGNALS:
        signal.signal(signum, ended)
    tmp = directory()
    try:
        if hold:
            held(build, tmp, hosts)
        passed, failed = killed(build, page)
        more = in_chroot(build, page, tmp)
        passed, failed = passed + more[0], failed + more[1]
        more = test(build, page, tmp, hosts)
        passed, failed = passed + more[0], failed + more[1]
    finally:
        # A second signal does not cut the cleanup short; and what it
        # leaves ends with this process in any case.
        for signum in SIGNALS:
            signal.signal(signum, signal.SIG_IGN)
        for run in Run.running:
            if run.alive():
                os.killpg(run.p.pid, signal.SIGKILL)
                run.p.wait()
        for host in hosts:
            host.remove()
        sh("umount", tmp, check=False)
        shutil.rmtree(tmp, ignore_errors=True)
    harness.finish(passed, failed)


def held(build, tmp, hosts):
    """Makes the hosts, writes what a run leaves while it lasts, and
    waits to be killed."""
    machines(build, tmp, hosts, [])
    print(json.dumps({
        "tmp": tmp, "links": [h.veth for h in hosts],
        "addrs": [h.addr for h in hosts], "ns": [h.ns for h in hosts]}),
          flush=True)
    time.sleep(FAULT_TIME)
    sys.exit("not killed in %d s" % FAULT_TIME)


def killed(build, page):
    """A run killed by SIGKILL once its hosts are up leaves nothing: no
    process of it (by its temporary directory in the command line), no
    network namespace of its hosts, link, route or address, no sshd that
    answers, no key; its directory is empty, and leftovers() removes it."""
    env = dict(os.environ)
    env.pop(INIT, None)
    p = subprocess.Popen([sys.executable, os.path.abspath(__file__),
                          "--hold", build, page], env=env,
                         stdin=subprocess.DEVNULL, stdout=subprocess.PIPE)
    line = p.stdout.readline()
    try:
        made = json.loads(line)
    except ValueError:
        p.kill()
        p.wait()
        print("FAIL a held run: it wrote %r" % line[:300])
        return 0, 1
    problems = ["no sshd answers on %s before the kill" % addr
                for addr in made["addrs"] if not answers(addr, 5)]
    p.kill()
    p.wait()
    p.stdout.close()
    end = time.monotonic() + 20
    while True:
        left = []
        for pid in os.listdir("/proc"):
            try:
                with open("/proc/%s/cmdline" % pid, "rb") as f:
                    if pid.isdigit() and made["tmp"].encode() in f.read():
                        left.append("process %s" % pid)
                for ns in made["ns"]:
                    if os.readlink("/proc/%s/ns/net" % pid) == ns:
                        left.append("the namespace %s, by %s" % (ns, pid))
            except OSError:
                pass
        shown = (sh("ip", "-4", "route", "show", "table", "all").stdout
                 + sh("ip", "-o", "link", "show").stdout).decode()
        left += ["%s in ip route or ip link" % word
                 for word in made["links"] + made["addrs"]
                 if re.search(r"\b%s\b" % re.escape(word), shown)]
        if os.path.exists(made["tmp"]) and os.listdir(made["tmp"]):
            left.append("%s holds %s" % (made["tmp"],
                                         sorted(os.listdir(made["tmp"]))))
        if not left or time.monotonic() > end:
            break
        time.sleep(0.1)
    left += ["an sshd answers on %s" % addr for addr in made["addrs"]
             if answers(addr, 1)]
    leftovers()
    if os.path.exists(made["tmp"]):
        left.append("leftovers() leaves %s" % made["tmp"])
    problems += ["left after the kill: " + what for what in left]
    if problems:
        print("FAIL a run killed with its hosts up")
        for problem in problems:
            print("  " + problem)
        return 0, 1
    print("a run killed with its hosts up: nothing left")
    return 1, 0


def in_chroot(build, page, tmp):
    """Run in a chroot, the test skips and says why."""
    root = os.path.join(tmp, "chroot")
    os.mkdir(root)
    env = dict(os.environ)
    for name in (INIT, "SUITE_REQUIRE"):
        env.pop(name, None)
    p = subprocess.run(
        ["unshare", "--mount", "sh", "-c", CHROOT_SCRIPT, "sh", root,
         sys.executable, os.path.abspath(__file__), build, page],
        env=env, stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
    os.rmdir(root)
    out = p.stdout.decode("latin-1") + p.stderr.decode("latin-1")
    if p.returncode != harness.SKIPPED or "in a chroot" not in out:
        print("FAIL run in a chroot: status %d, not skipped as in one: %s"
              % (p.returncode, out[-500:]))
        return 0, 1
    print("run in a chroot: skipped, saying why")
    return 1, 0


def machines(build, tmp, hosts, commands):
    """Starts the hosts, adding each to hosts as it is made, and returns
    the environment for the page's commands: ssh finds the hosts, this
    machine's programs are the build's."""
    install = os.path.join(tmp, "install")
    sh("cmake", "--install", build, "--prefix", install)
    os.mkdir(os.path.join(tmp, "decoys"))
    for name in programs.programs(harness.TOP):
        path = os.path.join(tmp, "decoys", name)
        with open(path, "w") as f:
            f.write(DECOY)
        os.chmod(path, 0o755)
    sh("ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f",
       os.path.join(tmp, "id"))
    shutil.copy(os.path.join(tmp, "id.pub"),
                os.path.join(tmp, "authorized_keys"))
    with open(LOCK, "a") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        block = addresses()
        for number, name in enumerate(HOSTS):
            Host(tmp, number, name, install, block, hosts)
    for host in hosts:
        host.start()
    # What ~/.ssh/config would say of the hosts; nothing of time-outs.
    # The key exchange is curve25519's alone: the default's post-quantum
    # half costs ssh some 60 ms of processor time a connection, and the
    # page's commands make hundreds; what they meet is otherwise the same.
    with open(os.path.join(tmp, "ssh_config"), "w") as f:
        for host in hosts:
            f.write("Host %s\n\tHostName %s\n\tHostKeyAlias %s\n"
                    % (host.name, host.addr, host.name))
        f.write("Host *\n\tKexAlgorithms curve25519-sha256\n"
                "\tUser root\n\tIdentityFile %s/id\n"
                "\tIdentitiesOnly yes\n\tUserKnownHostsFile %s/known_hosts\n"
                "\tStrictHostKeyChecking yes\n\tBatchMode yes\n" % (tmp, tmp))
    with open(os.path.join(tmp, "known_hosts"), "w") as f:
        for host in hosts:
            with open(os.path.join(host.dir, "host_key.pub")) as key:
                f.write("%s %s" % (host.name, key.read()))
    os.mkdir(os.path.join(tmp, "bin"))
    with open(os.path.join(tmp, "bin", "ssh"), "w") as f:
        f.write("#!/bin/sh\nexec %s -F %s \"$@\"\n" % (
            shutil.which("ssh"), shlex.quote(os.path.join(tmp, "ssh_config"))))
    os.chmod(os.path.join(tmp, "bin", "ssh"), 0o755)
    env = dict(os.environ, HOME=tmp, PARALLEL="--will-cite")
    for key in ("PARALLEL_SSH", "PARALLEL_ENV"):
        env.pop(key, None)
    env["PATH"] = (os.path.join(tmp, "bin") + os.pathsep + harness.shell_path(
        os.path.join(build, "bin"), tmp, commands))
    return env


def test(build, page, tmp, hosts):
    blocks = manpage.example_blocks(manpage.section(
        manpage.read(page), ".SS Several machines"))
    # The scripts of the section, by name: each a block whose first line
    # is "# NAME.sh: ...".
    scripts = {m.group(1): "".join(line + "\n" for line in block)
               for block in blocks
               for m in [block and re.match(r"# (\w+\.sh):", block[0])]
               if m}
    blocks = [block for block in blocks
              if not (block and re.match(r"# \w+\.sh:", block[0]))]
    setup = [line for block in blocks for line in block
             if re.match(r"(export )?[A-Z_]+=", line)]
    looks = [line for block in blocks for line in block
             if line.startswith("awk ") and "jobs.log" in line]
    checks = [line for block in blocks for line in block
              if line.startswith("sh versions.sh ")]
    counts = [line for block in blocks for line in block
              if line.startswith("sh count.sh ")]
    commands = [line for block in blocks for line in block
                if "parallel " in line and line.endswith("> answers")]
    passed = failed = 0

    def fail(name, *problems):
        nonlocal failed
        failed += 1
        print("FAIL " + name)
        for problem in problems:
            print("  " + problem)

    if (len(checks) != 1 or len(looks) != 1 or len(counts) != 1
            or not commands
            or sorted(scripts) != ["count.sh", "versions.sh"]):
        fail("the page's Several machines section",
             "%d version checks, %d looks at the job log, %d counts of the "
             "answers, %d commands that split, and the scripts %s"
             % (len(checks), len(looks), len(counts), len(commands),
                sorted(scripts)))
        return passed, failed
    for name, text in scripts.items():
        with open(os.path.join(tmp, name), "w") as f:
            f.write(text)
    for command in commands:
        named = re.search(r"-S (\S+)", command)
        if not named or sorted(re.sub(r"^\d+/", "", h) for h in
                               named.group(1).split(",")) != [":"] + HOSTS:
            fail(command, "it does not split over %s and this machine"
                 % ", ".join(HOSTS))
            return passed, failed

    bindir = os.path.join(build, "bin")
    env = machines(build, tmp, hosts, commands + checks + list(inputs()))
    byname = {host.name: host for host in hosts}
    preamble = "".join(line + "\n" for line in setup)

    # Each host runs its own install, and its shell writes nothing that
    # would go into the answers.
    for host in hosts:
        p = subprocess.run(["ssh", host.name, "command -v elimstep"],
                           env=env, capture_output=True, timeout=30)
        if p.returncode or p.stdout != b"/usr/local/bin/elimstep\n":
            fail("%s runs its own install" % host.name,
                 "command -v elimstep: status %d, %r %r"
                 % (p.returncode, p.stdout, p.stderr[:300]))
        else:
            passed += 1
    if failed:
        return passed, failed

    # The version check passes where every host has this build, and
    # fails naming gamma, and no other, where its elimstep is of another.
    local = subprocess.run(["elimstep", "--version"], env=env,
                           capture_output=True).stdout.decode()
    version = local.split()[-1]
    other = "1.0.0" if version != "1.0.0" else "0.9.0"
    theirs = os.path.join(byname[FAULTY].prefix, "bin", "elimstep")
    status, out, err = Run(preamble + checks[0], env, tmp).end()
    if status != 0 or out or err:
        fail("the version check on one build: " + checks[0],
             "status %s, %r %r" % (status, out[:300], err[:300]))
    else:
        passed += 1
    os.rename(theirs, theirs + ".kept")
    other_build(build, os.path.join(harness.TOP, "elimstep", "elimstep.cpp"),
                other, theirs)
    status, out, err = Run(preamble + checks[0], env, tmp).end()
    if (not status or hosts_named(out + err) != {FAULTY}
            or other.encode() not in out):
        fail("the version check with %s's of %s: %s"
             % (FAULTY, other, checks[0]),
             "status %s, %r %r" % (status, out[:300], err[:300]))
    else:
        passed += 1
    os.replace(theirs + ".kept", theirs)

    # Every reading program over the hosts, with each command.
    data = inputs()
    files = {}
    for name in data:
        path = os.path.join(tmp, name + ".in")
        with open(path, "wb") as f:
            f.write(data[name]())
        with open(path, "rb") as f:
            files[name] = path, harness.run(os.path.join(bindir, name), f)[1]
    for name in programs.programs(harness.TOP):
        if programs.reads(harness.TOP, name) and name not in files:
            fail("%s reads input and %s/tests/split.py gives no lines()"
                 % (name, name))

    def run(command, program, fault=None, faulty=False, checked=()):
        """Runs a command of the page with program, and fault once a part
        of it runs on gamma; with checked, the page's checks that it names
        ("versions", "jobs", "count") around it, by sh -e."""
        path, want = files[program]
        log = re.search(r"--joblog (\S+)", command)
        count = re.sub(r"^sh count\.sh \w+", "sh count.sh " + program,
                       counts[0])
        script = re.sub(r"\w+((?: --\w+)*) > answers$",
                        program + r"\1 > answers", command)
        if checked:
            script = "\n".join(
                ["set -e"] + [checks[0]] * ("versions" in checked)
                + [script] + [looks[0]] * ("jobs" in checked)
                + [count] * ("count" in checked))
        script = (script.replace("generate |", "cat cases.in |")
                  .replace("cases.in", shlex.quote(path)))
        if os.path.exists(os.path.join(tmp, "answers")):
            os.remove(os.path.join(tmp, "answers"))
        p = Run(preamble + script, env, tmp)
        problems = []
        if fault:
            host = byname[FAULTY]
            while p.alive() and not host.running(program):
                time.sleep(0.02)
            if not p.alive():
                problems.append("%s ran no part" % FAULTY)
            fault()
        status, out, err = p.end()
        got = b""
        if os.path.exists(os.path.join(tmp, "answers")):
            with open(os.path.join(tmp, "answers"), "rb") as f:
                got = f.read()
        jobs = failed_hosts(os.path.join(tmp, log.group(1))) if log else None
        if status is None:
            problems.append("no end in %d s" % FAULT_TIME)
        elif checked and status == 0 and got != want:
            problems.append("status 0 with %d bytes of answers, not %d"
                            % (len(got), len(want)))
        elif checked and status:
            # Where parallel itself failed, the check of the job log, run
            # then, tells where.
            told = out + err
            if not hosts_named(told) and log:
                told = subprocess.run(["sh", "-c", looks[0]], env=env,
                                      cwd=tmp, capture_output=True).stdout
            if hosts_named(told) != {FAULTY}:
                problems.append("status %d, and the checks name %s: %r %r"
                                % (status, sorted(hosts_named(told))
                                   or "no host", out[-300:], told[-300:]))
        elif checked:
            pass
        elif jobs is None:
            problems.append("no job log: the command names none")
        elif status == 0 and got != want:
            problems.append("status 0 with %d bytes of answers, not %d"
                            % (len(got), len(want)))
        elif status == 0 and not faulty:
            for host in HOSTS:
                if host not in jobs[1]:
                    problems.append("%s had no part" % host)
            if err:
                problems.append("standard error: %r" % err[:300])
            # The page's checks pass.
            for check in (looks[0], count):
                c = subprocess.run(["sh", "-c", check.replace(
                    "cases.in", shlex.quote(path))], env=env, cwd=tmp,
                                   capture_output=True)
                if c.returncode or c.stdout or c.stderr:
                    problems.append("%s: status %d, %r %r" % (
                        check, c.returncode, c.stdout[:300], c.stderr[:300]))
        elif status and jobs[0] != {FAULTY}:
            problems.append("status %d, and the job log names as failed %s"
                            % (status, sorted(jobs[0]) or "no host"))
        elif status:
            # The page's look at the job log names the host, and no other.
            named = subprocess.run(["sh", "-c", looks[0]], env=env, cwd=tmp,
                                   capture_output=True).stdout.decode()
            if (not named or [h for h in HOSTS + [":"] if h != FAULTY
                              and re.search(r"(^|\t|/)%s\t" % h, named)]
                    or not re.search(r"(^|\t|/)%s\t" % FAULTY, named)):
                problems.append("the page's look at the job log wrote %r"
                                % named[:300])
        if log and os.path.exists(os.path.join(tmp, log.group(1))):
            os.remove(os.path.join(tmp, log.group(1)))
        outcome = ("status %s, %.1f s, %s bytes of %d, parts %s, failed: %s"
                   % (status, p.elapsed(), len(got), len(want),
                      " ".join("%s %d" % (h, jobs[1].count(h))
                               for h in HOSTS + [":"]) if jobs else "-",
                      ",".join(sorted(jobs[0])) if jobs else "-"))
        if checked and status:
            outcome += ", told: %r" % told.decode("latin-1").strip()[-160:]
        return problems, outcome

    for command in commands:
        for program in files:
            problems, outcome = run(command, program)
            print("%s: %s" % (program, outcome))
            if problems:
                fail("%s: %s" % (program, command), *problems)
            else:
                passed += 1

    host = byname[FAULTY]
    bin = os.path.join(host.prefix, "bin", "elimstep")

    def down():
        host.link(False)

    def up():
        host.link(True)
        host.reachable()

    def missing():
        os.rename(bin, bin + ".kept")
        host.enter("rm", "/usr/bin/elimstep")

    def cannot_run():
        os.chmod(bin, 0o644)
        host.enter("rm", "/usr/bin/elimstep")

    def back():
        if os.path.exists(bin + ".kept"):
            os.rename(bin + ".kept", bin)
        os.chmod(bin, 0o755)
        host.enter("cp", os.path.join(tmp, "decoys", "elimstep"), "/usr/bin/")

    # name, done before the run, during it, and after it.
    faults = [
        ("a host down from the start", down, None, up),
        ("a host's sshd and sessions killed", None, host.kill, host.start),
        ("a host's link pulled", None, down, up),
        ("the program missing on a host", missing, None, back),
        ("the program unable to run on a host", cannot_run, None, back),
    ]
    def planted(command, name, before, during, after, checked=()):
        """command run with one fault planted on gamma: before it, while a
        part of it runs there, and undone after it."""
        nonlocal passed
        if before:
            before()
        try:
            problems, outcome = run(command, "elimstep", during, True,
                                    checked)
        finally:
            after()
        print("%s: %s" % (name, outcome))
        if problems:
            fail("%s: %s" % (name, command), *problems)
        else:
            passed += 1

    for command in commands:
        for fault in faults:
            planted(command, *fault)

    # The faults that only the checks find.
    # The test's own directory, which holds the host's sshd_config and
    # keys, stays where it was on the full /tmp.
    def full():
        host.enter("sh", "-c", """set -e
            mkdir -p /run/keep
            mount --bind "$1" /run/keep
            mount -t tmpfs -o size=256k tmpfs /tmp
            mkdir "$1"
            mount --bind /run/keep "$1"
            umount /run/keep
            cat /dev/zero > /tmp/full 2> /dev/null || true""", "sh", tmp)

    def empty():
        host.enter("umount", "-R", "/tmp")

    bashrc = os.path.join(host.dir, "home", ".bashrc")

    def chatty():
        with open(bashrc, "w") as f:
            f.write("echo Welcome to %s\n" % FAULTY)

    def quiet():
        os.remove(bashrc)

    def stop():
        for pid in host.running("elimstep")[:1]:
            os.kill(pid, signal.SIGSTOP)

    def killed_there():
        for pid in host.running("elimstep"):
            os.kill(pid, signal.SIGKILL)

    # name, done before the run, during it, and after it, the checks, and
    # whether --filter-hosts takes another route than the plain command.
    every = ("versions", "jobs", "count")
    faults = [
        ("a full /tmp on a host", full, None, empty, every, True),
        ("a full /tmp on a host, the version check left out", full, None,
         empty, ("jobs", "count"), True),
        ("a ~/.bashrc that writes a line", chatty, None, quiet, every, True),
        ("the program stopped on a host", None, stop, killed_there, every,
         False),
    ]
    for command in commands:
        for name, before, during, after, checked, filtered in faults:
            if "--filter-hosts" in command and not filtered:
                continue
            planted(command, name + ", checked", before, during, after,
                    checked)
    return passed, failed


if __name__ == "__main__":
    main()
