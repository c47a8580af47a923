#!/usr/bin/env bash
# Makes the operation manual docs/Vekora操作说明书.doc (Word 97) from its source
# docs/manual/manual.md and the pictures in docs/manual/img/. The source names chapters
# by their headings only ("# title", references "[[title]]" or "[[title#section]]");
# the program manualrefs (tools/manual) numbers them and writes the references.
#
#   scripts/make-manual.sh            makes the .doc from the source and pictures as they are
#   scripts/make-manual.sh --shots    first builds the program and takes the pictures again
#   scripts/make-manual.sh --pages DIR  also writes the made .doc as a PDF and one PNG per page into DIR
#
# Needs pandoc, python3 and LibreOffice Writer (Debian: pandoc python3 libreoffice-writer-nogui,
# poppler-utils for --pages). The made .doc is checked in, so installing the program needs none of them.
set -euo pipefail
cd "$(dirname "$0")/.."

shots=0
pages=""
while [ $# -gt 0 ]; do
  case "$1" in
    --shots) shots=1 ;;
    --pages) pages="$2"; shift ;;
    *) echo "usage: $0 [--shots] [--pages DIR]" >&2; exit 2 ;;
  esac
  shift
done

for tool in pandoc python3 soffice; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install pandoc python3 libreoffice-writer-nogui)" >&2; exit 1; }
done

if [ "$shots" = 1 ]; then
  scripts/build.sh
  rm -f docs/manual/img/*.png
  # The sample shop lives in /home/shop/vkrsj while the pictures are taken (it shows in some).
  QT_QPA_PLATFORM=offscreen build/tools/shots/shots docs/manual/img
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name="Vekora操作说明书"

[ -f build/build.ninja ] || scripts/build.sh
cmake --build build --target manualrefs >/dev/null
build/tools/manual/manualrefs docs/manual/manual.md "$work/manual.md"

cat >"$work/template.html" <<'HTML'
<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta charset="utf-8">
<title>$title$</title>
<style>
body { font-family: "WenQuanYi Micro Hei", sans-serif; font-size: 10.5pt; }
h1 { font-size: 18pt; page-break-before: always; } h2 { font-size: 14pt; } h3 { font-size: 12pt; }
td, th { font-size: 10pt; vertical-align: top; }
table { margin-bottom: 6pt; }
</style>
</head>
<body>
<p align="center" style="font-size: 22pt"><b>$title$</b></p>
<p align="center">$subtitle$</p>
<p align="center">$date$</p>
<h1>目录</h1>
$toc$
$body$
</body>
</html>
HTML

pandoc "$work/manual.md" -f markdown -t html5 --toc --toc-depth=2 --template "$work/template.html" \
  --resource-path docs/manual -o "$work/body.html"

# Word processors keep what the file holds: the pictures go inside (sized to the page),
# tables get their rules, figures become centred paragraphs with the caption below.
python3 - "$work/body.html" docs/manual "$work/$name.html" <<'PY'
import base64, html, os, re, struct, sys

src, base, dst = sys.argv[1:4]
text = open(src, encoding="utf-8").read()
max_width = 620  # pixels at 96 dpi: the text width of an A4 page

def image(path, alt):
    data = open(os.path.join(base, path), "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG picture")
    w, h = struct.unpack(">II", data[16:24])
    if w > max_width:
        w, h = max_width, round(h * max_width / w)
    uri = "data:image/png;base64," + base64.b64encode(data).decode()
    return f'<img src="{uri}" width="{w}" height="{h}" alt="{alt}">'

def figure(m):
    return (f'<p align="center">{image(html.unescape(m.group(1)), m.group(2))}</p>\n'
            f'<p align="center"><i>{m.group(3)}</i></p>')

text = re.sub(r'<figure>\s*<img src="([^"]+)"[^>]*?alt="([^"]*)"[^>]*>\s*<figcaption[^>]*>(.*?)</figcaption>\s*</figure>',
              figure, text, flags=re.S)
text = re.sub(r'<img src="([^"d][^"]*)"[^>]*?alt="([^"]*)"[^>]*>',
              lambda m: image(html.unescape(m.group(1)), m.group(2)), text)
if re.search(r'<img src="(?!data:)', text):
    sys.exit("a picture was left as a link")
text = re.sub(r"<table[^>]*>", '<table border="1" cellspacing="0" cellpadding="4" width="100%">', text)
open(dst, "w", encoding="utf-8").write(text)
PY

# A profile of its own, so that a Writer already open on this desktop is not disturbed.
soffice -env:UserInstallation="file://$work/profile" --headless --infilter="HTML (StarWriter)" \
  --convert-to 'doc:MS Word 97' --outdir "$work" "$work/$name.html" >/dev/null
test -s "$work/$name.doc"
cp "$work/$name.doc" "docs/$name.doc"
echo "made docs/$name.doc ($(stat -c %s "docs/$name.doc") bytes)"

if [ -n "$pages" ]; then
  mkdir -p "$pages"
  soffice -env:UserInstallation="file://$work/profile" --headless --convert-to pdf --outdir "$pages" \
    "docs/$name.doc" >/dev/null
  pdftoppm -png -r 60 "$pages/$name.pdf" "$pages/page"
  echo "pages in $pages: $(ls "$pages"/page-*.png | wc -l)"
fi
