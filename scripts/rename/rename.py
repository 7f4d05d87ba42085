#!/usr/bin/env python3
"""Applies scripts/rename/names.txt to the tracked tree: moves folders,
git-mv's files named after a renamed type, rewrites includes to the moved
files and replaces the names in code and comments. C++ string literals are
left as they stand (stored keys, record names, shown texts), except the
paths of #include lines; in other files only CamelCase type names and
folder paths are replaced, and dotted stored keys (vesk.*, bexo.*) never.

    scripts/rename/rename.py [--check] [--group=A,B]
        --check: report collisions, change nothing
        --group: only the entries after "@group A" (or B) lines of names.txt
"""
import os
import re
import subprocess
import sys

ROOT = subprocess.check_output(["git", "rev-parse", "--show-toplevel"], text=True).strip()
os.chdir(ROOT)
HERE = "scripts/rename/"

CPP_EXT = (".h", ".hpp", ".cpp", ".cc", ".c", ".mm")
SKIP_EXT = (".png", ".wav", ".ttf", ".otf", ".ico", ".icns", ".json", ".po", ".pot", ".mo",
            ".svg", ".gz", ".jpg", ".webp")
IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
# Stored keys (vesk.*, bexo.*), D-Bus names (app.bexo.*) and the launch
# flags (-BexoPopoverFitShot) keep their text wherever they are written.
KEY_MASK = re.compile(r"\b(?:vesk|bexo|app\.bexo)\.[A-Za-z0-9_.\-]+|(?<![A-Za-z0-9_])-{1,2}Bexo[A-Za-z0-9]+")


FILES, KEEP_COMMENTS = {}, set()


def load_map():
    dirs, types, idents, fixups, benign, words, prose = [], {}, {}, [], set(), {}, []
    global FILES, KEEP_COMMENTS
    section = None
    wanted = None
    for a in sys.argv[1:]:
        if a.startswith("--group="):
            wanted = set(a.split("=", 1)[1].split(","))
    group = None
    with open(HERE + "names.txt", encoding="utf-8") as f:
        for raw in f:
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            if line.startswith("["):
                section = line.strip("[]")
                continue
            if line.startswith("@group "):
                group = line.split()[1]
                continue
            if wanted is not None and group not in wanted and section not in ("benign", "keep"):
                continue
            if section == "files":
                old, new = line.split()
                FILES[old] = new
                continue
            if section == "keep":
                KEEP_COMMENTS.update(line.split())
                continue
            if section == "benign":
                benign.update(line.split())
                continue
            if section == "fixups":
                fixups.append(tuple(line.split()))
                continue
            if section == "prose":
                old, new = raw.rstrip("\n").split(" -> ")
                prose.append((re.compile(old), new))
                continue
            old, new = line.split()
            if section == "words":
                words[old] = new
                continue
            if section == "dirs":
                dirs.append((old, new))
            elif section == "types":
                types[old] = new
            elif section == "idents":
                idents[old] = new
    return dirs, types, idents, fixups, benign, words, prose


DIRS, TYPES, IDENTS, FIXUPS, BENIGN, WORDS, PROSE_RULES = load_map()
KEYS_BY_LEN = sorted(TYPES, key=len, reverse=True)


def lower_first(s):
    return s[:1].lower() + s[1:]


def tracked():
    out = subprocess.check_output(["git", "ls-files", "-z"], text=True)
    return [p for p in out.split("\0") if p and os.path.isfile(p)]


def boundary_before(ident, i):
    if i == 0:
        return True
    prev, cur = ident[i - 1], ident[i]
    if not cur.isupper():
        return False
    if prev.islower() or prev.isdigit() or prev == "_":
        return True
    # "XMLParser": the P starts a word when a lower-case letter follows.
    return prev.isupper() and i + 1 < len(ident) and ident[i + 1].islower()


def boundary_after(ident, j):
    return j == len(ident) or ident[j].isupper() or ident[j].isdigit() or ident[j] == "_"


LOWER_TYPES = {}


def rename_ident(ident, cpp):
    if cpp and ident in IDENTS:
        return IDENTS[ident]
    out, i, changed = [], 0, False
    while i < len(ident):
        hit = None
        if boundary_before(ident, i):
            for k in KEYS_BY_LEN:
                if ident.startswith(k, i) and boundary_after(ident, i + len(k)):
                    hit = (k, TYPES[k])
                    break
            if hit is None and i == 0 and cpp:
                for k in KEYS_BY_LEN:
                    lk = lower_first(k)
                    if ident.startswith(lk) and boundary_after(ident, len(lk)) and lk in LOWER_TYPES:
                        hit = (lk, LOWER_TYPES[lk])
                        break
        if hit:
            out.append(hit[1])
            i += len(hit[0])
            changed = True
        else:
            out.append(ident[i])
            i += 1
    result = "".join(out) if changed else ident
    if cpp and not re.match(r"(?:Q[A-Z]|WA_|AA_)", result):
        result = rename_words(result)
    return result


def rename_words(ident):
    for old, new in WORDS.items():
        cap = old[0].upper() + old[1:]
        low = old[0].lower() + old[1:]
        ident = re.sub(r"(?:(?<=[a-z0-9_])|^)" + cap + r"(?=[A-Z0-9_]|$)", new[0].upper() + new[1:], ident)
        ident = re.sub(r"^" + low + r"(?=[A-Z0-9_]|$)", new[0].lower() + new[1:], ident)
    return ident


def looks_like_identifier(tok):
    return bool(re.search(r"[a-z0-9][A-Z]|_|[A-Z]{2}[a-z]", tok))


def replace_prose(text):
    for rx, new in PROSE_RULES:
        text = rx.sub(new, text)
    return text


def replace_comment(text):
    text = replace_prose(text)
    masked = {}

    def mask(m):
        token = "\x00%d\x00" % len(masked)
        masked[token] = m.group(0)
        return token

    text = KEY_MASK.sub(mask, text)
    text = IDENT.sub(lambda m: rename_ident(m.group(0), True) if looks_like_identifier(m.group(0)) or m.group(0) in TYPES
                     else m.group(0), text)
    for token, value in masked.items():
        text = text.replace(token, value)
    return text


def replace_idents(text, cpp):
    masked = {}

    def mask(m):
        token = "\x00%d\x00" % len(masked)
        masked[token] = m.group(0)
        return token

    text = KEY_MASK.sub(mask, text)
    text = IDENT.sub(lambda m: rename_ident(m.group(0), cpp), text)
    for token, value in masked.items():
        text = text.replace(token, value)
    return text


def cpp_tokens(text):
    """Splits C++ text into (kind, text) with kind code, comment or string."""
    i, n, start = 0, len(text), 0
    out = []

    def flush(upto):
        if upto > start:
            out.append(("code", text[start:upto]))

    while i < n:
        c = text[i]
        if c == "/" and text.startswith("//", i):
            flush(i)
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(("comment", text[i:j]))
            i = start = j
        elif c == "/" and text.startswith("/*", i):
            flush(i)
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(("comment", text[i:j]))
            i = start = j
        elif c == '"':
            m = re.match(r'(?:u8|u|U|L)?R"([^ ()\\\t\n]{0,16})\(', text[max(0, i - 3):i + 20])
            raw_prefix = re.search(r'(?:u8|u|U|L)?R$', text[max(0, i - 3):i])
            if raw_prefix and (i - len(raw_prefix.group(0)) == 0 or not (text[i - len(raw_prefix.group(0)) - 1].isalnum() or text[i - len(raw_prefix.group(0)) - 1] == "_")):
                d = re.match(r'"([^ ()\\\t\n]{0,16})\(', text[i:i + 20])
                if d:
                    end = text.find(")" + d.group(1) + '"', i)
                    end = n if end < 0 else end + len(d.group(1)) + 2
                    flush(i)
                    out.append(("string", text[i:end]))
                    i = start = end
                    continue
            flush(i)
            j = i + 1
            while j < n and text[j] != '"':
                if text[j] == "\\":
                    j += 1
                elif text[j] == "\n":
                    break
                j += 1
            out.append(("string", text[i:j + 1]))
            i = start = j + 1
        elif c == "'" and not (i > 0 and (text[i - 1].isalnum() or text[i - 1] == "_")):
            flush(i)
            j = i + 1
            while j < n and text[j] != "'":
                if text[j] == "\\":
                    j += 1
                elif text[j] == "\n":
                    break
                j += 1
            out.append(("string", text[i:j + 1]))
            i = start = j + 1
        else:
            i += 1
    flush(n)
    return out


def move_map():
    """old path -> new path for every tracked file the renames move."""
    moves = {}
    for p in tracked():
        new = p
        for old, nd in DIRS:
            if new == old or new.startswith(old + "/"):
                new = nd + new[len(old):]
                break
        d, base = os.path.split(new)
        stem, dot, ext = base.partition(".")
        nstem = rename_ident(stem, True) if IDENT.fullmatch(stem) else stem
        nstem = FILES.get(stem, nstem)
        if nstem != stem:
            new = os.path.join(d, nstem + dot + ext)
        if new != p:
            moves[p] = new
    return moves


def module_of(path):
    parts = path.split("/")
    return parts[0] if parts[0] in ("app", "core", "ui", "platform", "cli", "bench", "fuzz") else None


def include_rewriter(moves, old_path, new_path):
    existing = set(tracked_before)

    def rewrite(inc):
        if inc.endswith(".moc") and "/" not in inc and IDENT.fullmatch(inc[:-4]):
            stem = inc[:-4]
            return FILES.get(stem, rename_ident(stem, True)) + ".moc"
        candidates = []
        mod = module_of(old_path)
        candidates.append(("root", inc))
        candidates.append(("rel", os.path.normpath(os.path.join(os.path.dirname(old_path), inc))))
        if mod:
            candidates.append(("tests", os.path.normpath(os.path.join(mod, "tests", inc))))
            candidates.append(("tests-session", os.path.normpath(os.path.join(mod, "tests", "session", inc))))
            candidates.append(("mod", os.path.normpath(os.path.join(mod, inc))))
        for other in ("app", "core", "ui", "platform", "cli"):
            if other != mod:
                candidates.append(("tests:" + other, os.path.normpath(os.path.join(other, "tests", inc))))
        for style, cand in candidates:
            if cand in existing:
                if style.startswith("tests:"):
                    target = moves.get(cand, cand)
                    return os.path.relpath(target, os.path.join(style[6:], "tests"))
                target = moves.get(cand, cand)
                if target == cand and moves.get(old_path, old_path) == old_path:
                    return inc
                if style == "root":
                    return target
                if style == "rel":
                    return os.path.relpath(target, os.path.dirname(new_path))
                nmod = module_of(new_path) or mod
                base = {"tests": os.path.join(nmod, "tests"), "tests-session": os.path.join(nmod, "tests", "session"),
                        "mod": nmod}[style]
                rel = os.path.relpath(target, base)
                return rel if not rel.startswith("..") else os.path.relpath(target, os.path.dirname(new_path))
        return inc

    return rewrite


INCLUDE_LINE = re.compile(r'(^[ \t]*#[ \t]*include[ \t]*)$')


def rewrite_cpp(text, rewrite_include, keep_comments=False):
    out = []
    for kind, tok in cpp_tokens(text):
        if kind == "string":
            before = out[-1] if out else ""
            line_start = before.rsplit("\n", 1)[-1]
            if INCLUDE_LINE.search(line_start) and tok.startswith('"'):
                tok = '"' + rewrite_include(tok[1:-1]) + '"'
            out.append(tok)
        elif kind == "comment":
            out.append(tok if keep_comments else replace_comment(tok))
        else:
            out.append(replace_idents(tok, True))
    return "".join(out)


def rewrite_other(text, moves):
    for old, new in sorted(moves.items(), key=lambda kv: -len(kv[0])):
        text = re.sub(r"(?<![\w/.])" + re.escape(old) + r"(?![\w])", new, text)
    for old, new in DIRS:
        text = re.sub(r"(?<![\w/.])" + re.escape(old) + r"(?=/|\b)", new, text)
    return replace_idents(text, False)


def replace_word(text, old, new):
    return re.sub(r"(?<![A-Za-z0-9_])" + re.escape(old) + r"(?![A-Za-z0-9_])", new, text)


def all_identifiers(paths):
    seen = set()
    for p in paths:
        if p.endswith(SKIP_EXT) or p.startswith(HERE):
            continue
        try:
            text = open(p, encoding="utf-8").read()
        except (UnicodeDecodeError, OSError):
            continue
        if p.endswith(CPP_EXT):
            for kind, tok in cpp_tokens(text):
                if kind == "code":
                    seen.update(IDENT.findall(tok))
        else:
            seen.update(IDENT.findall(text))
    return seen


def main():
    global tracked_before
    check_only = "--check" in sys.argv
    tracked_before = tracked()
    idents = all_identifiers(tracked_before)
    old_names = set(TYPES) | set(IDENTS)
    bad = 0
    for old, new in list(TYPES.items()) + list(IDENTS.items()):
        if new in idents and new not in old_names and old in idents and new not in BENIGN and old not in IDENTS:
            print("collision: %s -> %s, which exists already" % (old, new))
            bad += 1
    for k, v in TYPES.items():
        lk, lv = lower_first(k), lower_first(v)
        if lk in idents and lv not in idents:
            LOWER_TYPES[lk] = lv
    # Within each file, a new name must not be one the file uses already.
    for p in tracked_before:
        if not p.endswith(CPP_EXT):
            continue
        try:
            text = open(p, encoding="utf-8").read()
        except (UnicodeDecodeError, OSError):
            continue
        here = set()
        for kind, tok in cpp_tokens(text):
            if kind == "code":
                here.update(IDENT.findall(tok))
        renamed = {}
        for ident in here:
            new = rename_ident(ident, True)
            if new != ident:
                renamed.setdefault(new, []).append(ident)
        for new, olds in sorted(renamed.items()):
            if new in BENIGN:
                continue
            if (new in here and rename_ident(new, True) == new) or len(olds) > 1:
                print("collision in %s: %s -> %s" % (p, ", ".join(sorted(olds)), new))
                bad += 1
    LOWER_TYPES.clear()
    for k, v in TYPES.items():
        lk, lv = lower_first(k), lower_first(v)
        if lk in idents and lv not in idents:
            LOWER_TYPES[lk] = lv
        elif lk in idents:
            print("kept (lower-case name taken): %s -> %s" % (lk, lv))
    moves = move_map()
    targets = {}
    for o, n in moves.items():
        if n in targets or (os.path.exists(n) and n not in moves):
            print("file collision: %s -> %s" % (o, n))
            bad += 1
        targets[n] = o
    if check_only:
        print("%d collisions, %d files to move" % (bad, len(moves)))
        return 1 if bad else 0
    if bad:
        print("stopping: collisions")
        return 1
    # Contents first (with the old paths), then the moves.
    for p in tracked_before:
        if p.endswith(SKIP_EXT) or p.startswith(HERE) or p.startswith("po/"):
            continue
        try:
            text = open(p, encoding="utf-8").read()
        except (UnicodeDecodeError, OSError):
            continue
        if "\0" in text:
            continue
        new_path = moves.get(p, p)
        if p.endswith(CPP_EXT):
            for base, fo, fn in FIXUPS:
                if base in ("*", os.path.basename(p)):
                    text = "".join(replace_word(tok, fo, fn) if kind == "code" else tok
                                   for kind, tok in cpp_tokens(text))
            new = rewrite_cpp(text, include_rewriter(moves, p, new_path), os.path.basename(p) in KEEP_COMMENTS)
        else:
            new = rewrite_other(text, moves)
        if new != text:
            with open(p, "w", encoding="utf-8") as f:
                f.write(new)
    for o, n in sorted(moves.items()):
        os.makedirs(os.path.dirname(n) or ".", exist_ok=True)
        subprocess.check_call(["git", "mv", o, n])
    # Folders emptied by the moves.
    for o, _ in DIRS:
        if os.path.isdir(o):
            for d, _, _ in sorted(os.walk(o), reverse=True):
                if not os.listdir(d):
                    os.rmdir(d)
    print("moved %d files" % len(moves))
    return 0


if __name__ == "__main__":
    sys.exit(main())
