#!/usr/bin/env python3
"""Checks what lupdate cannot see for itself: every text that src/ hands to a translation call is in each
.ts file given, every text with %n is a plural message there, and every plural message has all its forms.
A call lupdate fails to parse (it skips some argument shapes without a word) leaves its text out of the
files; this finds it. Usage: check-translation-texts.py SRC_DIR FILE.ts..."""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

CALL = re.compile(r"\b(?:tr|QT_TR_NOOP|QT_TR_N_NOOP|translate|QT_TRANSLATE_NOOP|QT_TRANSLATE_N_NOOP)\s*\(\s*")
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"\s*')
COMMA = re.compile(r",\s*")
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'"}


def unescape(text):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(0)), text)


def literals(code, at):
    """The adjacent string literals from `at` joined, and where they end; None when no literal is there."""
    parts = []
    while match := LITERAL.match(code, at):
        parts.append(unescape(match.group(1)))
        at = match.end()
    return ("".join(parts), at) if parts else (None, at)


def code_texts(src):
    texts = {}
    for path in sorted(pathlib.Path(src).rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        code = path.read_text(encoding="utf-8")
        for call in CALL.finditer(code):
            text, at = literals(code, call.end())
            if "translate" in call.group(0) or "TRANSLATE" in call.group(0):
                if text is None or not code.startswith(",", at):
                    continue  # translate() of a text held elsewhere: its own marking is found there
                text, at = literals(code, COMMA.match(code, at).end())
            if text:
                texts.setdefault(text, f"{path}:{code.count(chr(10), 0, call.start()) + 1}")
    return texts


def problems(ts_path, texts):
    root = ET.parse(ts_path).getroot()
    found = set()
    for message in root.iter("message"):
        source = message.findtext("source") or ""
        found.add(source)
        translation = message.find("translation")
        forms = translation.findall("numerusform") if translation is not None else []
        if "%n" in source and message.get("numerus") != "yes":
            yield f"{source!r} counts with %n but is not a plural message (call it with its count)"
        if message.get("numerus") == "yes" and (not forms or not all((f.text or "").strip() for f in forms)):
            yield f"{source!r} lacks a plural form"
    for text, where in texts.items():
        if text not in found:
            yield f"{text!r} ({where}) is missing: update the file, and if it stays missing, lupdate cannot read its call"


def main():
    texts = code_texts(sys.argv[1])
    status = 0
    for ts in sys.argv[2:]:
        for problem in problems(ts, texts):
            print(f"{pathlib.Path(ts).name}: {problem}", file=sys.stderr)
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
