#!/usr/bin/env python3
"""Prints every skipped test case, with its reason, from the GoogleTest XML reports in a folder."""
import pathlib
import sys
import xml.etree.ElementTree as ET

folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build/test-results")
skipped = []
for report in sorted(folder.glob("*.xml")):
    try:
        root = ET.parse(report).getroot()
    except ET.ParseError as error:
        skipped.append((report.stem, "(report unreadable: %s)" % error))
        continue
    for case in root.iter("testcase"):
        mark = case.find("skipped")
        if mark is None and case.get("result") != "skipped":
            continue
        reason = (mark.get("message") if mark is not None else "") or ""
        # GoogleTest puts the file and line before the streamed reason.
        reason = reason.strip().splitlines()[-1] if reason.strip() else "(no reason given)"
        skipped.append(("%s.%s" % (case.get("classname"), case.get("name")), reason))

print()
if skipped:
    print("Skipped tests (%d):" % len(skipped))
    for name, reason in skipped:
        print("  %s: %s" % (name, reason))
else:
    print("Skipped tests: none")
