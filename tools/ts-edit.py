#!/usr/bin/env python3
"""Adds or updates texts in the German and English translation tables.

Reads tab-separated lines from standard input:  id <TAB> German <TAB> English
and writes them into src/ui/translations/velmar_de.ts and velmar_en.ts
(message ids sorted). Ids are Window.KEY for messages ("Mainform.STR9") and
Window.Control.Property for captions ("Mainform.MMlabel1.Caption").
"""
import fcntl
import os
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
DIR = os.path.join(HERE, "..", "src", "ui", "translations")
FILES = {"de": ("velmar_de.ts", "de_DE"), "en": ("velmar_en.ts", "en_GB")}


def load(path):
    texts = {}
    if os.path.exists(path):
        for m in ET.parse(path).getroot().iter("message"):
            texts[m.get("id")] = (m.findtext("source") or "", m.findtext("translation") or "")
    return texts


def save(path, language, texts):
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
           '<TS version="2.1" language="%s">' % language, "<context>", "    <name>velmar</name>"]
    for mid in sorted(texts):
        source, translation = texts[mid]
        out.append('    <message id="%s">' % escape(mid, {'"': "&quot;"}))
        out.append("        <source>%s</source>" % escape(source))
        out.append("        <translation>%s</translation>" % escape(translation))
        out.append("    </message>")
    out += ["</context>", "</TS>", ""]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


def main():
    # Several people may add texts at once: one writer at a time.
    lock = open(os.path.join(DIR, ".ts-edit.lock"), "w")
    fcntl.flock(lock, fcntl.LOCK_EX)
    tables = {k: load(os.path.join(DIR, f)) for k, (f, _) in FILES.items()}
    for line in sys.stdin:
        line = line.rstrip("\n")
        if not line.strip() or line.startswith("#"):
            continue
        parts = line.split("\t")
        if len(parts) != 3:
            sys.exit("expected id<TAB>German<TAB>English: %r" % line)
        mid, de, en = parts
        tables["de"][mid] = (de, de)
        tables["en"][mid] = (de, en)
    for k, (f, lang) in FILES.items():
        save(os.path.join(DIR, f), lang, tables[k])


if __name__ == "__main__":
    main()
