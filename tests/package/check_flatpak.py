#!/usr/bin/python3
"""check_flatpak.py MANIFEST BUILD_DIR DESKTOP_ID

The Flatpak manifest against the build. The manifest cannot be built here (that needs the KDE
runtime and SDK from Flathub), so what can be checked without them is checked:
- it is the app of the desktop id, on the KDE runtime and SDK, started by the installed program;
- it asks for Wayland with X11 only as the fallback, the GPU, IPC and PulseAudio, and nothing
  more (no network, no files of the user's: the game keeps its files in its own folders);
- the project's module builds this source tree, with options the build knows, putting the
  program where Flatpak looks for the command (bin/);
- every file `cmake --install` puts in a staging folder is accounted for: the command, the
  files Flatpak exports under the app's id (desktop entry, icon, AppStream file), the program's
  data folder, its documents, or a file the manifest cleans up; and each clean-up matches
  something, so that none is left over from an older build.
Every fault is listed, and any fails the check.
"""

import fnmatch
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

WANTED = {"--share=ipc", "--socket=wayland", "--socket=fallback-x11", "--device=dri", "--socket=pulseaudio"}


def cache_of(build):
    values = {}
    with open(os.path.join(build, "CMakeCache.txt"), errors="replace") as f:
        for line in f:
            found = re.match(r"^([A-Za-z_][A-Za-z0-9_]*):[A-Z_]+=(.*)$", line.rstrip("\n"))
            if found:
                values[found.group(1)] = found.group(2)
    return values


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    manifest_path, build, desktop_id = sys.argv[1:]
    faults = []

    def fault(text):
        print("FAIL:", text, file=sys.stderr)
        faults.append(text)

    with open(manifest_path) as f:
        manifest = json.load(f)
    if manifest.get("id") != desktop_id:
        fault("the manifest's id is %r, not %s" % (manifest.get("id"), desktop_id))
    if manifest.get("runtime") != "org.kde.Platform" or manifest.get("sdk") != "org.kde.Sdk":
        fault("not on the KDE runtime and SDK: %s, %s" % (manifest.get("runtime"), manifest.get("sdk")))
    if not re.match(r"^\d+\.\d+$", str(manifest.get("runtime-version", ""))):
        fault("no runtime version: %r" % manifest.get("runtime-version"))
    finish = set(manifest.get("finish-args", []))
    if finish != WANTED:
        fault("finish-args ask for %s and leave out %s" % (sorted(finish - WANTED) or "nothing more",
                                                          sorted(WANTED - finish) or "nothing"))

    modules = manifest.get("modules", [])
    ours = modules[-1] if modules else {}
    if ours.get("name") != "dominoes":
        fault("the last module is not the game's: %r" % ours.get("name"))
    if ours.get("buildsystem") not in ("cmake", "cmake-ninja"):
        fault("the game's module is not built with CMake: %r" % ours.get("buildsystem"))
    sources = [s for s in ours.get("sources", []) if s.get("type") == "dir"]
    tree = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(manifest_path)),
                                         sources[0]["path"])) if sources else None
    try:
        with open(os.path.join(tree, "CMakeLists.txt")) as f:
            if not re.search(r"^project\(dominoes ", f.read(), re.M):
                fault("the module's source %s is not this project" % tree)
    except (OSError, TypeError):
        fault("the module's source is not a folder of this project: %r" % sources)
    for module in modules[:-1]:
        for source in module.get("sources", []):
            if source.get("type") == "archive" and not re.match(r"^[0-9a-f]{64}$", source.get("sha256", "")):
                fault("the archive of %s has no sha256" % module.get("name"))

    cache = cache_of(build)
    options = {}
    for option in ours.get("config-opts", []):
        found = re.match(r"^-D([A-Za-z_][A-Za-z0-9_]*)(?::[A-Z]+)?=(.*)$", option)
        if not found:
            fault("config-opts holds %r, not -DNAME=VALUE" % option)
            continue
        options[found.group(1)] = found.group(2)
        if found.group(1) not in cache:
            fault("config-opts sets %s, which the build does not know" % found.group(1))
    gamedir = options.get("DOMINOES_INSTALL_GAMEDIR", cache.get("DOMINOES_INSTALL_GAMEDIR", ""))
    if gamedir != "bin":
        fault("the program goes to %r, not bin/ where Flatpak runs the command" % gamedir)
    if options.get("DOMINOES_BUILD_TESTS") != "OFF":
        fault("the module builds the tests (DOMINOES_BUILD_TESTS is not OFF)")

    # What the build installs, as the manifest's options would lay it out under /app.
    stage = tempfile.mkdtemp(prefix="dominoes-flatpak-stage-")
    try:
        done = subprocess.run(["cmake", "--install", build, "--prefix", stage],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if done.returncode != 0:
            fault("cmake --install failed: %s" % done.stdout.decode(errors="replace")[-1500:])
        built_gamedir = cache.get("DOMINOES_INSTALL_GAMEDIR", "games")
        installed = []
        for root, _, files in os.walk(stage):
            for name in files:
                path = os.path.relpath(os.path.join(root, name), stage)
                if path.split("/")[0] == built_gamedir:
                    path = gamedir + path[len(built_gamedir):]
                installed.append("/" + path)
        installed.sort()
    finally:
        shutil.rmtree(stage, ignore_errors=True)

    command = "/bin/" + str(manifest.get("command"))
    if command not in installed:
        fault("the command %s is not installed (%s)" % (command, installed))
    exported = [
        "/share/applications/%s.desktop" % desktop_id,
        "/share/metainfo/%s.metainfo.xml" % desktop_id,
        "/share/icons/hicolor/*/apps/%s.*" % desktop_id,
    ]
    for pattern in exported:
        if not any(fnmatch.fnmatch(p, pattern) for p in installed):
            fault("nothing installed for Flatpak to export as %s" % pattern)
    kept = exported + [command, "/share/dominoes/*", "/share/doc/dominoes/*"]
    cleanup = manifest.get("cleanup", [])
    for path in installed:
        if any(fnmatch.fnmatch(path, p) for p in kept):
            continue
        if any(path == c or path.startswith(c.rstrip("/") + "/") for c in cleanup):
            continue
        fault("%s is installed but the manifest does not account for it" % path)
    for c in cleanup:
        # The SDK's own leftovers of the modules before ours are cleaned up too.
        if c in ("/include", "/share/cmake", "/share/pkgconfig", "/lib/cmake", "/lib/pkgconfig"):
            continue
        if not any(path == c or path.startswith(c.rstrip("/") + "/") for path in installed):
            fault("the clean-up %s matches nothing the build installs" % c)

    entry = os.path.join(tree or "", "assets", desktop_id + ".desktop")
    try:
        with open(entry) as f:
            execs = re.findall(r"^Exec=(\S+)", f.read(), re.M)
        if execs != [manifest.get("command")]:
            fault("the desktop entry starts %s, the manifest %s" % (execs, manifest.get("command")))
    except OSError:
        fault("no desktop entry at %s" % entry)

    if faults:
        print("%d fault(s) in %s" % (len(faults), manifest_path), file=sys.stderr)
        return 1
    print("the Flatpak manifest accounts for the %d files the build installs" % len(installed))
    return 0


if __name__ == "__main__":
    sys.exit(main())
