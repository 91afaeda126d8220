#!/usr/bin/python3
"""check_metainfo.py validate METAINFO
   check_metainfo.py store METAINFO SOURCE_DIR CHANGELOG

validate: appstreamcli's own checks. `--pedantic` must pass, and `--strict` too, save for the
one tag this appstreamcli is too old to know: <developer id=...>, which AppStream 1.0 brought in
place of <developer_name> and which the software centres now ask for; Debian 12's appstreamcli
(0.16) reports it as unknown, with no other complaint allowed.

store: what the software centres ask of an app before they show it well:
- <developer id=...> with a name, and no <developer_name> beside it;
- branding colours for the light and the dark colour schemes;
- <supports> the keyboard and the pointer, and the internet offline only;
- screenshots of the app's own window, one light (the default) and one dark, and any others
  for either look, each with a caption, served from the project's repository path: the file
  each address names is in the source tree, a PNG at most 1000 x 700 of the size the file
  states, light or dark as it says;
- one release for each entry of the Debian changelog, with the same version and date, newest
  first.
Every fault is listed, and any fails the check.
"""

import datetime
import email.utils
import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

# The screenshots' addresses: the repository's path, which serves the files as they are kept.
SERVED_FROM = "https://raw.githubusercontent.com/dominoes-desktop/dominoes/main/"
MOST = (1000, 700)
# Tags newer than the appstreamcli that reports them unknown.
NEWER_TAGS = {"developer"}


def validate(metainfo):
    faults = []
    pedantic = subprocess.run(["appstreamcli", "validate", "--no-net", "--pedantic", metainfo],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    print(pedantic.stdout.strip())
    if pedantic.returncode != 0:
        faults.append("appstreamcli validate --pedantic fails")
    strict = subprocess.run(["appstreamcli", "validate", "--no-net", "--strict", metainfo],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if strict.returncode != 0:
        allowed = 0
        for line in strict.stdout.splitlines():
            if not re.match(r"^[EWI]: ", line):
                continue  # pedantic notes (P:) do not fail the strict check
            found = re.match(r"^I: [^:]+:\d*:? ?unknown-tag (\S+)$", line)
            if found and found.group(1) in NEWER_TAGS:
                print("allowed, this appstreamcli does not know the newer tag: %s" % line)
                allowed += 1
                continue
            faults.append("appstreamcli validate --strict: %s" % line)
        if allowed == 0 and not faults:
            faults.append("appstreamcli validate --strict fails: %s" % strict.stdout.strip())
        if not faults:
            print("appstreamcli validate --strict passes but for the newer tags it does not know")
    return faults


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def brightness(path):
    done = subprocess.run(["convert", path, "-colorspace", "Gray", "-format", "%[fx:mean]", "info:"],
                          stdout=subprocess.PIPE, text=True)
    return float(done.stdout) if done.returncode == 0 else None


def changelog_entries(path):
    """(version, date) of each entry, newest first."""
    entries = []
    version = None
    with open(path) as f:
        for line in f:
            head = re.match(r"^dominoes \(([^)]+)\)", line)
            if head:
                version = head.group(1)
            trailer = re.match(r"^ -- .*?  (.+)$", line.rstrip("\n"))
            if trailer and version:
                when = email.utils.parsedate_to_datetime(trailer.group(1))
                entries.append((version, when.date().isoformat()))
                version = None
    return entries


def store(metainfo, source, changelog):
    faults = []
    root = ET.parse(metainfo).getroot()
    developer = root.find("developer")
    if developer is None or not developer.get("id") or not (developer.findtext("name") or "").strip():
        faults.append("no <developer id=...> with a <name>")
    if root.find("developer_name") is not None:
        faults.append("<developer_name> is still there beside <developer>")

    colours = {c.get("scheme_preference"): c.text for c in root.findall("branding/color")
               if c.get("type") == "primary"}
    for scheme in ("light", "dark"):
        if not re.match(r"^#[0-9a-fA-F]{6}$", colours.get(scheme) or ""):
            faults.append("no primary branding colour for the %s scheme" % scheme)

    controls = {c.text for c in root.findall("supports/control")}
    for control in ("keyboard", "pointing"):
        if control not in controls:
            faults.append("<supports> does not name the %s" % control)
    if root.findtext("supports/internet") != "offline-only":
        faults.append("<supports> does not say the game is offline only")

    shots = root.findall("screenshots/screenshot")
    tones = []
    for shot in shots:
        image = shot.find("image")
        caption = (shot.findtext("caption") or "").strip()
        if image is None or not caption:
            faults.append("a screenshot without an image or a caption")
            continue
        url = (image.text or "").strip()
        if not url.startswith(SERVED_FROM):
            faults.append("%s is not served from the repository's path %s" % (url, SERVED_FROM))
            continue
        path = os.path.join(source, url[len(SERVED_FROM):])
        size = png_size(path) if os.path.exists(path) else None
        if size is None:
            faults.append("%s names %s, which is no PNG of the source tree" % (url, path))
            continue
        if size[0] > MOST[0] or size[1] > MOST[1]:
            faults.append("%s is %dx%d, more than %dx%d" % ((path,) + size + MOST))
        if (image.get("width"), image.get("height")) != (str(size[0]), str(size[1])):
            faults.append("%s says %sx%s, the file is %dx%d" % ((url, image.get("width"), image.get("height")) + size))
        # A screenshot for a desktop's light or dark look must have that tone; one without an
        # environment suits either.
        environment = shot.get("environment")
        if environment is None:
            continue
        dark = environment.endswith(":dark")
        light = brightness(path)
        if light is None or (light < 0.5) != dark:
            faults.append("%s is said to be %s, its brightness is %s" % (path, "dark" if dark else "light", light))
        tones.append(("dark" if dark else "light", shot.get("type") == "default"))
    if ("light", True) not in tones:
        faults.append("no light screenshot as the default")
    if not any(tone == "dark" for tone, _ in tones):
        faults.append("no dark screenshot")

    releases = [(r.get("version"), r.get("date")) for r in root.findall("releases/release")]
    entries = changelog_entries(changelog)
    if releases != entries:
        faults.append("the releases %s are not the changelog's entries %s" % (releases, entries))
    for _, date in releases:
        try:
            datetime.date.fromisoformat(date or "")
        except ValueError:
            faults.append("a release's date %r is not a date" % date)
    return faults


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "validate":
        faults = validate(sys.argv[2])
    elif len(sys.argv) == 5 and sys.argv[1] == "store":
        faults = store(*sys.argv[2:])
    else:
        print(__doc__)
        return 2
    for fault in faults:
        print("FAIL:", fault, file=sys.stderr)
    if faults:
        return 1
    print("the AppStream file is ready" if sys.argv[1] == "store" else "the AppStream file validates")
    return 0


if __name__ == "__main__":
    sys.exit(main())
