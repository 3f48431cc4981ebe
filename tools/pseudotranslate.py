#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes a pseudo-translation of a Qt Linguist template: every message's translation is
its source text wrapped in the marks ⟦ and ⟧, so a window shown under it tells at a
glance (and a test by the marks) which of its texts went through Qt's translation.

Usage: tools/pseudotranslate.py <template.ts> <pseudo.ts>
"""
import sys
import xml.etree.ElementTree as ET

OPEN, CLOSE = "\u27e6", "\u27e7"


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "eo")
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            translation.text = None
            for form in list(translation):
                translation.remove(form)
            ET.SubElement(translation, "numerusform").text = OPEN + text + CLOSE
        else:
            translation.text = OPEN + text + CLOSE
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
