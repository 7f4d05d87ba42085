#!/usr/bin/env python3
"""Fails when a name or a comment speaks another platform's words.

The rule (docs/CONTRIBUTING.md, "Names"): the namespace carries the product,
the folder the layer and the feature, the type its role; a platform or
toolkit word only on a platform's own implementation; the Linux desktop's
words. So no identifier, comment, source file name or test name here says
Mac, macOS, Chrome, MenuBar, Phone, iPhone, iOS, Carbon, Cocoa, AppKit or
SwiftUI, no type begins with the era word Soft, and no name begins with the
product's Bexo (the namespace says it). String literals are not read: stored
keys, record names, D-Bus names and shown texts keep their text there (the
catalogue check reads shown texts). scripts/names-allowed.txt lists the few
identifiers that spell a stored value and so keep its word.

    scripts/check-names.py          lists each finding as FILE:LINE: NAME
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
os.chdir(ROOT)

SOURCE_DIRS = ("app/", "core/", "ui/", "cli/", "platform/", "bench/", "fuzz/", "devtools/")
CPP_EXT = (".h", ".hpp", ".cpp", ".cc", ".c")
SCRIPT_EXT = (".sh", ".py", ".cmake")

# Words of another platform, compared with each word of an identifier.
PLATFORM_WORDS = {"mac", "macos", "chrome", "phone", "iphone", "ios", "ipad", "carbon", "cocoa",
                  "appkit", "swiftui", "menubar", "nsview", "nswindow", "nsstatusitem", "xcode"}
# The same words in comments' prose (case matters: "mac" is also a stored value).
PROSE = re.compile(r"\b(Mac|macOS|MacOS|Chrome|menu[ -]bar|Menu[ -]bar|MenuBar|iPhone|iOS|iPad|Carbon|Cocoa|"
                   r"AppKit|SwiftUI|Xcode)\b")
IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
WORD = re.compile(r"[A-Z]+(?![a-z])|[A-Z]?[a-z]+|[0-9]+")


def words(ident):
    out = []
    for part in re.split(r"[_\-.]+", ident):
        out.extend(w.lower() for w in WORD.findall(part))
    # "MenuBar", "menu_bar": two words that name the other platform's bar.
    joined = []
    for a, b in zip(out, out[1:] + [""]):
        if a == "menu" and b == "bar":
            joined.append("menubar")
    return out + joined


def looks_like_identifier(word):
    """In prose, a word written as code: mixed case or an underscore."""
    return bool(re.search(r"[a-z0-9][A-Z]|_|[A-Z]{2}[a-z]", word))


def bad_ident(ident):
    if ident.startswith("Q") and len(ident) > 1 and ident[1].isupper():
        return None  # Qt's own names
    if re.match(r"Bexo[A-Z0-9]", ident):
        return "begins with the product's name"
    if re.match(r"Soft[A-Z]", ident):
        return "begins with an era word"
    hits = [w for w in words(ident) if w in PLATFORM_WORDS]
    if hits:
        return "says " + hits[0]
    return None


def cpp_tokens(text):
    """(kind, text, line) with kind code, comment or string."""
    i, n, start, line = 0, len(text), 0, 1
    out = []

    def push(kind, a, b):
        out.append((kind, text[a:b], text.count("\n", 0, a) + 1))

    while i < n:
        c = text[i]
        if c == "/" and text.startswith("//", i):
            if i > start:
                push("code", start, i)
            j = text.find("\n", i)
            j = n if j < 0 else j
            push("comment", i, j)
            i = start = j
        elif c == "/" and text.startswith("/*", i):
            if i > start:
                push("code", start, i)
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            push("comment", i, j)
            i = start = j
        elif c == '"':
            if i > start:
                push("code", start, i)
            raw = re.search(r"(?<![A-Za-z0-9_])(?:u8|u|U|L)?R$", text[max(0, i - 3):i])
            d = re.match(r'"([^ ()\\\t\n]{0,16})\(', text[i:i + 20]) if raw else None
            if d:
                j = text.find(")" + d.group(1) + '"', i)
                j = n if j < 0 else j + len(d.group(1)) + 2
            else:
                j = i + 1
                while j < n and text[j] not in '"\n':
                    j += 2 if text[j] == "\\" else 1
                j += 1
            push("string", i, j)
            i = start = j
        elif c == "'" and not (i > 0 and (text[i - 1].isalnum() or text[i - 1] == "_")):
            if i > start:
                push("code", start, i)
            j = i + 1
            while j < n and text[j] not in "'\n":
                j += 2 if text[j] == "\\" else 1
            j += 1
            push("string", i, j)
            i = start = j
        else:
            i += 1
    if n > start:
        push("code", start, n)
    return out


def allowed():
    names = set()
    path = os.path.join("scripts", "names-allowed.txt")
    if os.path.exists(path):
        for raw in open(path, encoding="utf-8"):
            line = raw.split("#", 1)[0].strip()
            if line:
                names.add(line)
    return names


def main():
    allow = allowed()
    files = subprocess.check_output(["git", "ls-files", "-co", "--exclude-standard", "-z"], text=True).split("\0")
    files = [f for f in files if f.startswith(SOURCE_DIRS) and os.path.isfile(f)]
    findings = []
    for f in files:
        base = os.path.basename(f)
        stem = base.split(".", 1)[0]
        if f.endswith(CPP_EXT + SCRIPT_EXT) or base == "CMakeLists.txt":
            why = bad_ident(stem)
            if why and stem not in allow:
                findings.append("%s: the file's name %s" % (f, why))
        if f.endswith(CPP_EXT):
            text = open(f, encoding="utf-8", errors="replace").read()
            for kind, tok, line in cpp_tokens(text):
                if kind == "string":
                    continue
                for m in IDENT.finditer(tok):
                    ident = m.group(0)
                    if kind == "comment" and not looks_like_identifier(ident):
                        continue
                    if re.search(r"(?:std|Qt)::\s*$", tok[max(0, m.start() - 8):m.start()]):
                        continue  # the standard library's and Qt's own names
                    why = bad_ident(ident)
                    if why and ident not in allow:
                        at = line + tok.count("\n", 0, m.start())
                        findings.append("%s:%d: %s %s" % (f, at, ident, why))
                if kind == "comment":
                    for m in PROSE.finditer(tok):
                        at = line + tok.count("\n", 0, m.start())
                        findings.append("%s:%d: the comment says %s" % (f, at, m.group(0)))
        elif f.endswith(SCRIPT_EXT) or base == "CMakeLists.txt":
            # Test names and the names scripts call the app's parts by.
            text = open(f, encoding="utf-8", errors="replace").read()
            for m in re.finditer(r"\b(?:NAME|add_test\()\s*([A-Za-z0-9_.\-]+)", text):
                why = bad_ident(m.group(1))
                if why and m.group(1) not in allow:
                    findings.append("%s:%d: test %s %s" % (f, text.count("\n", 0, m.start()) + 1, m.group(1), why))
    for line in findings:
        print(line)
    if findings:
        print("%d names or comments speak another platform's words; see docs/CONTRIBUTING.md, Names" % len(findings),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
