#!/usr/bin/python3
"""Every relative link in the README and docs/ leads somewhere: the file or
folder it names exists, and an anchor (#part) names a heading of the Markdown
file it points into, as GitHub makes anchors of headings. Links inside code
blocks and to other sites are not followed.

Usage: links_resolve.py SOURCE_DIR
"""
import pathlib
import re
import sys

SOURCE = pathlib.Path(sys.argv[1]).resolve()
LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")
EXTERNAL = re.compile(r"^[a-z][a-z0-9+.-]*:", re.IGNORECASE)


def prose_lines(path):
    """The lines of a Markdown file outside fenced code blocks."""
    fenced = False
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("```"):
            fenced = not fenced
        elif not fenced:
            yield line


def anchor(heading):
    """GitHub's anchor of a heading: lower case, punctuation dropped but
    hyphens and underscores, spaces made hyphens."""
    text = heading.strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(path):
    return {anchor(line.lstrip("#")) for line in prose_lines(path) if re.match(r"#{1,6} ", line)}


def broken_links(path):
    for line in prose_lines(path):
        # Code spans may hold brackets that are no link.
        for target in LINK.findall(re.sub(r"`[^`]*`", "", line)):
            if EXTERNAL.match(target):
                continue
            file_part, _, part = target.partition("#")
            linked = (path.parent / file_part).resolve() if file_part else path
            if not linked.exists() or SOURCE not in (linked, *linked.parents):
                yield f"{target}: no such file"
            elif part and linked.suffix == ".md" and part not in anchors(linked):
                yield f"{target}: no heading with that anchor"


def main():
    files = [SOURCE / "README.md", *sorted((SOURCE / "docs").glob("*.md"))]
    failures = 0
    for path in files:
        for problem in broken_links(path):
            print(f"{path.relative_to(SOURCE)}: {problem}")
            failures += 1
    print(f"{len(files)} files checked, {failures} broken links")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
