"""Checks the SCORM 1.2 package as a learning platform reads it on import:
the zip unpacked, imsmanifest.xml well-formed at its root, the SCORM 1.2
schema version, one item per shipped lesson (each lesson of lessons/ and of
lessons/index.txt) launching the page with that lesson, a mastery score on
each, every resource a SCO or an asset, and every file the manifest names in
the package.

usage: /usr/bin/python3 tests/package/scorm_package_test.py build/package/quorix-scorm.zip
"""

import os
import re
import sys
import tempfile
import xml.etree.ElementTree as ET
import zipfile

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CP = "{http://www.imsproject.org/xsd/imscp_rootv1p1p2}"
ADLCP = "{http://www.adlnet.org/xsd/adlcp_rootv1p2}"

passed, failed = 0, 0


def check(condition, message, detail=""):
    global passed, failed
    if condition:
        passed += 1
        print("ok: " + message)
    else:
        failed += 1
        print("FAIL: " + message + (": " + str(detail) if detail else ""))
    return condition


def shipped_lessons():
    names = sorted(n[:-3] for n in os.listdir(os.path.join(SOURCE, "lessons")) if n.endswith(".qs"))
    listed = []
    for line in open(os.path.join(SOURCE, "lessons", "index.txt"), encoding="utf-8"):
        m = re.match(r"^\s*([^\s#]+)\.qs\s+\S", line)
        if m:
            listed.append(m.group(1))
    return names, listed


def run(package):
    folder = tempfile.mkdtemp(prefix="quorix-scorm.")
    with zipfile.ZipFile(package) as z:
        check(z.testzip() is None, "the zip is whole")
        z.extractall(folder)
    path = os.path.join(folder, "imsmanifest.xml")
    if not check(os.path.isfile(path), "imsmanifest.xml is at the package's root"):
        return
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        check(False, "imsmanifest.xml is well-formed XML", error)
        return
    check(root.tag == CP + "manifest", "the root is an IMS content package manifest", root.tag)
    check(root.findtext(CP + "metadata/" + CP + "schema") == "ADL SCORM" and
          root.findtext(CP + "metadata/" + CP + "schemaversion") == "1.2",
          "the metadata names ADL SCORM, schema version 1.2")

    resources = {r.get("identifier"): r for r in root.iter(CP + "resource")}
    organizations = root.find(CP + "organizations")
    default = organizations.get("default") if organizations is not None else None
    organization = next((o for o in root.iter(CP + "organization") if o.get("identifier") == default), None)
    if not check(organization is not None, "the default organization is there", default):
        return
    items = list(organization.iter(CP + "item"))
    launched = []
    for item in items:
        resource = resources.get(item.get("identifierref"))
        title = item.findtext(CP + "title") or ""
        mastery = item.findtext(ADLCP + "masteryscore") or ""
        ok = (resource is not None and resource.get(ADLCP + "scormtype") == "sco" and
              resource.get("href") == "index.html" and title.strip() != "" and
              re.fullmatch(r"\d+", mastery) is not None and 0 <= int(mastery) <= 100)
        m = re.fullmatch(r"\?lesson=(\w+)", item.get("parameters") or "")
        check(ok and m is not None, "item %s launches index.html?lesson=... as a SCO with a title and a "
              "mastery score (%s)" % (item.get("identifier"), mastery))
        if m:
            launched.append(m.group(1))
            check(os.path.isfile(os.path.join(folder, "lessons", m.group(1) + ".qs")),
                  "the lesson %s is in the package" % m.group(1))
    names, listed = shipped_lessons()
    check(sorted(launched) == names and launched == listed,
          "one item per shipped lesson, in the order of lessons/index.txt", "%s against %s" % (launched, listed))

    types = {r.get(ADLCP + "scormtype") for r in resources.values()}
    check(types <= {"sco", "asset"}, "every resource is a SCO or an asset", types)
    named = set()
    for resource in resources.values():
        if resource.get("href"):
            named.add(resource.get("href").split("?")[0])
        for file in resource.iter(CP + "file"):
            named.add(file.get("href"))
        for dependency in resource.iter(CP + "dependency"):
            check(dependency.get("identifierref") in resources,
                  "%s's dependency %s is a resource" % (resource.get("identifier"),
                                                        dependency.get("identifierref")))
    missing = sorted(n for n in named if not os.path.isfile(os.path.join(folder, n)))
    check(not missing, "every file the manifest names is in the package (%d files)" % len(named), missing)
    check({"index.html", "quorix.js", "quorix.wasm", "quorix.data", "lessons/index.txt"} <= named,
          "the manifest names the page and its program and data")
    page = open(os.path.join(folder, "index.html"), encoding="utf-8").read()
    check("serviceWorker" not in page, "the package's page registers no service worker of its own")


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    run(sys.argv[1])
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed or not passed else 0)


if __name__ == "__main__":
    main()
