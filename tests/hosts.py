#!/usr/bin/env python3
"""The manual's commands for several machines, on real ssh hosts.

usage: hosts.py BUILD_DIR PAGE

Makes three hosts, alpha, beta and gamma: each a network namespace joined
to this one by a veth pair on a private address, with an sshd of its own
(its own config and host key, key login only, on that address alone)
started in a mount namespace of its own, where the build installed by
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
of the command's --joblog.  The version check must show a host with a build
of another version as such.

Cleans up what it made (namespaces, veth pairs, daemons by their pids, the
mounts, which live in the daemons' mount namespaces, and the temporary
directory) when it ends, fails or is signalled, and removes what a run that
was killed left.  Skipped (harness.skip) where it cannot
make namespaces (not root, no sshd or ip, no CAP_NET_ADMIN) or GNU parallel
is missing.
"""

import json
import os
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
PREFIX = "nfhosts"  # of the namespaces' names, then the pid of the run
FAULT_TIME = 90  # seconds that a run may take, the faults included
NEEDED = ["ip", "sshd", "ssh", "ssh-keygen", "unshare", "nsenter", "mount",
          "parallel", "perl"]

# Runs in the host's network namespace as a new mount namespace: a private
# /run for sshd, an empty home of its own for the user that logs in (whose
# shell start-up files on this machine are not the host's), the host's
# install on /usr/local, the decoys over /usr/bin, then sshd itself, in the
# foreground, with the same pid.
HOST_SCRIPT = """set -e
mount --make-rprivate /
mount -t tmpfs tmpfs /run
mkdir -m 755 /run/sshd
mount --bind "$1/home" "$3"
mount --bind "$1/prefix" /usr/local
mount -t tmpfs tmpfs "$1/overlay"
mkdir "$1/overlay/up" "$1/overlay/work"
cp "$1/../decoys/"* "$1/overlay/up/"
mount -t overlay overlay \
	-o "lowerdir=/usr/bin,upperdir=$1/overlay/up,workdir=$1/overlay/work" \
	/usr/bin
exec "$2" -D -e -f "$1/sshd_config"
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


class Host:
    def __init__(self, tmp, number, name, install):
        self.name, self.proc = name, None
        self.dir = os.path.join(tmp, name)
        self.prefix = os.path.join(self.dir, "prefix")
        os.makedirs(os.path.join(self.dir, "overlay"))
        os.makedirs(os.path.join(self.dir, "home"))
        shutil.copytree(install, self.prefix, symlinks=True)
        self.ns = "%s%d%s" % (PREFIX, os.getpid(), name)
        self.veth = "nfh%d%d" % (os.getpid() % 100000, number)
        net = "10.251.%d." % (os.getpid() % 256)
        self.gateway = net + str(4 * number + 1)
        self.addr = net + str(4 * number + 2)
        sh("ip", "netns", "add", self.ns)
        sh("ip", "link", "add", self.veth, "type", "veth", "peer", "name",
           "host", "netns", self.ns)
        sh("ip", "addr", "add", self.gateway + "/30", "dev", self.veth)
        sh("ip", "link", "set", self.veth, "up")
        sh("ip", "-n", self.ns, "addr", "add", self.addr + "/30", "dev",
           "host")
        sh("ip", "-n", self.ns, "link", "set", "lo", "up")
        sh("ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-C", name, "-f",
           os.path.join(self.dir, "host_key"))
        with open(os.path.join(self.dir, "sshd_config"), "w") as f:
            f.write(SSHD_CONFIG.format(addr=self.addr, dir=self.dir, tmp=tmp))
        self.link(True)

    def start(self):
        log = open(os.path.join(self.dir, "sshd.log"), "ab")
        self.proc = subprocess.Popen(
            ["ip", "netns", "exec", self.ns, "unshare", "-m", "sh", "-c",
             HOST_SCRIPT, "sh", self.dir, shutil.which("sshd"),
             pwd.getpwuid(0).pw_dir],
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
        """Kills the sshd and every session: every process of the host."""
        for pid in sh("ip", "netns", "pids", self.ns,
                      check=False).stdout.split():
            try:
                os.kill(int(pid), signal.SIGKILL)
            except OSError:
                pass
        if self.proc:
            self.proc.wait(10)
            self.proc = None

    def link(self, up):
        """The host's end of its cable: pulled, its address stays here and
        what is sent to it is lost, as on a real link."""
        sh("ip", "-n", self.ns, "link", "set", "host", "up" if up else "down")

    def running(self, name):
        """Whether a process of the program runs on the host."""
        for pid in sh("ip", "netns", "pids", self.ns,
                      check=False).stdout.split():
            try:
                with open("/proc/%d/comm" % int(pid)) as f:
                    if f.read().strip() == name:
                        return True
            except OSError:
                pass
        return False

    def enter(self, *command):
        """Runs a command in the host's mount namespace."""
        return sh("nsenter", "-t", str(self.proc.pid), "-m", *command)

    def remove(self):
        self.kill()
        sh("ip", "netns", "del", self.ns, check=False)
        sh("ip", "link", "del", self.veth, check=False)


def leftovers():
    """Removes the namespaces of runs of this test that were killed."""
    for line in sh("ip", "netns", "list", check=False).stdout.decode(
            ).splitlines():
        m = re.match(r"(%s(\d+)\S*)" % PREFIX, line)
        if m and not os.path.exists("/proc/" + m.group(2)):
            for pid in sh("ip", "netns", "pids", m.group(1),
                          check=False).stdout.split():
                try:
                    os.kill(int(pid), signal.SIGKILL)
                except OSError:
                    pass
            sh("ip", "netns", "del", m.group(1), check=False)


def can_run():
    """Why the test cannot make its hosts here, or None."""
    if os.geteuid() != 0:
        return "not root"
    for tool in NEEDED:
        if not shutil.which(tool):
            return tool + " is not installed"
    probe = "%s%dprobe" % (PREFIX, os.getpid())
    p = sh("ip", "netns", "add", probe, check=False)
    if p.returncode:
        return "cannot make a network namespace: %s" % p.stderr.decode()
    sh("ip", "netns", "del", probe, check=False)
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


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: hosts.py BUILD_DIR PAGE")
    build, page = os.path.abspath(sys.argv[1]), sys.argv[2]
    why = can_run()
    if why:
        harness.skip("hosts", why)
    leftovers()
    tmp = tempfile.mkdtemp(prefix="hosts.")
    hosts = []

    def ended(signum, frame):
        raise SystemExit("ended by %s" % signal.Signals(signum).name)

    for signum in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(signum, ended)
    try:
        passed, failed = test(build, page, tmp, hosts)
    finally:
        for run in Run.running:
            if run.alive():
                os.killpg(run.p.pid, signal.SIGKILL)
                run.p.wait()
        for host in hosts:
            host.remove()
        shutil.rmtree(tmp, ignore_errors=True)
    harness.finish(passed, failed)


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
    for number, name in enumerate(HOSTS):
        hosts.append(Host(tmp, number, name, install))
        hosts[-1].start()
    # What ~/.ssh/config would say of the hosts; nothing of time-outs.
    with open(os.path.join(tmp, "ssh_config"), "w") as f:
        for host in hosts:
            f.write("Host %s\n\tHostName %s\n\tHostKeyAlias %s\n"
                    % (host.name, host.addr, host.name))
        f.write("Host *\n\tUser root\n\tIdentityFile %s/id\n"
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
    setup = [line for block in blocks for line in block
             if re.match(r"(export )?[A-Z_]+=", line)]
    looks = [line for block in blocks for line in block
             if line.startswith("awk ") and "jobs.log" in line]
    checks = [line for block in blocks for line in block
              if "parallel " in line and "--nonall" in line]
    commands = [line for block in blocks for line in block
                if "parallel " in line and line.endswith("> answers")]
    passed = failed = 0

    def fail(name, *problems):
        nonlocal failed
        failed += 1
        print("FAIL " + name)
        for problem in problems:
            print("  " + problem)

    if len(checks) != 1 or len(looks) != 1 or not commands:
        fail("the page's Several machines section",
             "%d version checks, %d looks at the job log and %d commands "
             "that split" % (len(checks), len(looks), len(commands)))
        return passed, failed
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

    # The version check, with gamma's elimstep of another build.
    local = subprocess.run(["elimstep", "--version"], env=env,
                           capture_output=True).stdout.decode()
    version = local.split()[-1]
    other = "1.0.0" if version != "1.0.0" else "0.9.0"
    theirs = os.path.join(byname[FAULTY].prefix, "bin", "elimstep")
    os.rename(theirs, theirs + ".kept")
    other_build(build, os.path.join(harness.TOP, "elimstep", "elimstep.cpp"),
                other, theirs)
    p = Run(preamble + checks[0], env, tmp)
    status, out, err = p.end()
    want = sorted(["%s\telimstep (numfilters) %s" % (name, other if
                                                      name == FAULTY else
                                                      version)
                   for name in HOSTS] + [local.rstrip("\n")])
    got = sorted(out.decode().splitlines())
    if status != 0 or got != want:
        fail("the version check: " + checks[0],
             "status %s, %r" % (status, err[:300]),
             "want %r" % want, "got  %r" % got)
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

    def run(command, program, fault=None, faulty=False):
        path, want = files[program]
        log = re.search(r"--joblog (\S+)", command)
        script = (re.sub(r"\w+((?: --\w+)*) > answers$",
                         program + r"\1 > answers", command)
                  .replace("generate |", "cat cases.in |")
                  .replace("cases.in", shlex.quote(path)))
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
        with open(os.path.join(tmp, "answers"), "rb") as f:
            got = f.read()
        jobs = failed_hosts(os.path.join(tmp, log.group(1))) if log else None
        if status is None:
            problems.append("no end in %d s" % FAULT_TIME)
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
    for command in commands:
        for name, before, during, after in faults:
            if before:
                before()
            try:
                problems, outcome = run(command, "elimstep", during, True)
            finally:
                after()
            print("%s: %s" % (name, outcome))
            if problems:
                fail("%s: %s" % (name, command), *problems)
            else:
                passed += 1
    return passed, failed


if __name__ == "__main__":
    main()
