"""Makes the SCORM 1.2 package of the page: a zip with imsmanifest.xml at its
root, one item per lesson of lessons/index.txt, each a SCO that launches the
page with that lesson (index.html?lesson=NAME) and carries the mastery score
against which the page reports passed or failed, and the page's files.

usage: /usr/bin/python3 scripts/make_scorm.py SITE-DIR OUT.zip [--mastery N]
(bash scripts/scorm.sh builds the page and runs it.)
"""

import os
import re
import sys
import zipfile
from xml.sax.saxutils import escape, quoteattr

PROGRAM = ["quorix.js", "quorix.wasm", "quorix.data"]


def lessons(site):
    """[(file, title)] of lessons/index.txt, as the page reads it."""
    found = []
    for line in open(os.path.join(site, "lessons", "index.txt"), encoding="utf-8"):
        m = re.match(r"^\s*([^\s#]+\.qs)\s+(\S.*?)\s*$", line)
        if m:
            found.append((m.group(1), m.group(2)))
    return found


def platform_page(site):
    """index.html without what only the site needs (its service worker and
    manifest): inside a learning platform the platform serves the files."""
    page = open(os.path.join(site, "index.html"), encoding="utf-8").read()
    return re.sub(r"<!-- offline: -->.*?<!-- :offline -->\n", "", page, flags=re.S)


def manifest(items, files, mastery):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<manifest identifier="quorix-lessons" version="1.0"',
           '          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"',
           '          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2">',
           '  <metadata>',
           '    <schema>ADL SCORM</schema>',
           '    <schemaversion>1.2</schemaversion>',
           '  </metadata>',
           '  <organizations default="quorix">',
           '    <organization identifier="quorix">',
           '      <title>QUORIX virus laboratory: the lessons</title>']
    for file, title in items:
        name = file[:-3]
        out += ['      <item identifier=%s identifierref=%s isvisible="true" parameters=%s>'
                % (quoteattr("item-" + name), quoteattr("sco-" + name), quoteattr("?lesson=" + name)),
                '        <title>%s</title>' % escape(title),
                '        <adlcp:masteryscore>%d</adlcp:masteryscore>' % mastery,
                '      </item>']
    out += ['    </organization>', '  </organizations>', '  <resources>']
    for file, _ in items:
        name = file[:-3]
        out += ['    <resource identifier=%s type="webcontent" adlcp:scormtype="sco" href="index.html">'
                % quoteattr("sco-" + name),
                '      <file href="index.html"/>',
                '      <file href=%s/>' % quoteattr("lessons/" + file),
                '      <dependency identifierref="laboratory"/>',
                '    </resource>']
    out += ['    <resource identifier="laboratory" type="webcontent" adlcp:scormtype="asset">']
    out += ['      <file href=%s/>' % quoteattr(f) for f in files]
    out += ['    </resource>', '  </resources>', '</manifest>', '']
    return "\n".join(out)


def main():
    args = sys.argv[1:]
    mastery = 75
    if "--mastery" in args:
        i = args.index("--mastery")
        mastery = int(args[i + 1])
        del args[i:i + 2]
    if len(args) != 2 or not 0 <= mastery <= 100:
        raise SystemExit(__doc__)
    site, out = args
    items = lessons(site)
    if not items:
        raise SystemExit("no lesson in %s/lessons/index.txt" % site)
    files = PROGRAM + ["lessons/index.txt"] + ["lessons/" + file for file, _ in items]
    for name in files:
        if not os.path.isfile(os.path.join(site, name)):
            raise SystemExit("%s is not in %s (bash scripts/web.sh --build)" % (name, site))
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    part = out + ".part"
    with zipfile.ZipFile(part, "w", zipfile.ZIP_DEFLATED) as package:
        package.writestr("imsmanifest.xml", manifest(items, files, mastery))
        package.writestr("index.html", platform_page(site))
        for name in files:
            package.write(os.path.join(site, name), name)
    os.replace(part, out)
    print("built %s: %d lessons, mastery score %d" % (out, len(items), mastery))


if __name__ == "__main__":
    main()
