#!/usr/bin/env bash
# Keeps the folders true to the layers: a file may include only from its own folder and the
# folders below it. Run by ctest; with a folder argument it checks that tree instead.
#
#   core <- units <- engine, heatload <- texts, settings <- report <- pages/<page> <- ui <- app
#
# A page never includes another page, and nothing below ui/ includes a Qt Widgets, Print
# Support, Charts or Svg header (report/ may use Qt Gui). The case document (pages/case/) is no
# page: a case is written in the selection page's terms, so it builds on that page and no page
# builds on it.
#
# One grep finds every include of the tree and one awk judges them all: the check runs on every
# test run, so it starts no process per file or per include.
# The status is the judgement's: find and grep may fail on a fixture tree without every folder.
set -u
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"

# Headers of Qt modules a folder must not reach for (a sample of Gui, Widgets and Print
# Support, and all of Charts and Svg; the link lines keep the rest out).
widgets='QWidget|QApplication|QMainWindow|QDialog|QMessageBox|QPrinter|QPrintDialog'
charts='QChart[A-Za-z]*|QSvg[A-Za-z]*|QtCharts/[A-Za-z]+|QtSvg/[A-Za-z]+'
gui='QGuiApplication|QPainter|QPixmap|QImage|QFont|QColor|QPdfWriter|QTextDocument|QDesktopServices'

find "$root/core" "$root/units" "$root/engine" "$root/heatload" "$root/texts" \
    "$root/settings" "$root/report" "$root/pages" "$root/ui" "$root/app" \
    \( -name '*.h' -o -name '*.cpp' \) -print 2>/dev/null | sort |
    xargs -r -d '\n' grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' /dev/null |
    awk -v root="$root/" -v widgets="$widgets" -v charts="$charts" -v gui="$gui" '
# The folders a folder may include from, besides itself.
function allowed(layer) {
    if (layer == "core") return ""
    if (layer == "units") return "core"
    if (layer == "engine" || layer == "heatload") return "core units"
    if (layer == "texts") return "core"
    if (layer == "settings") return "core units"
    if (layer == "report") return "core units engine texts settings"
    if (layer == "pages/case") return "core units engine heatload texts settings report pages/selection"
    if (layer ~ /^pages\//) return "core units engine heatload texts settings report"
    if (layer == "ui") return "core units engine heatload texts settings report pages"
    if (layer == "app") return "core units engine heatload texts settings report pages ui app"
    return ""
}
function forbidden_qt(layer) {
    if (layer == "ui" || layer == "app") return ""
    if (layer == "report") return widgets "|" charts
    return widgets "|" charts "|" gui
}
# A page is a layer of its own; any other file belongs to its top folder.
function layer_of(path,    parts, n) {
    n = split(path, parts, "/")
    if (parts[1] == "pages") return n > 1 ? parts[1] "/" parts[2] : parts[1]
    return parts[1]
}
function may_include(layer, target_layer,    permitted, n, i) {
    if (target_layer == layer) return 1
    n = split(allowed(layer), permitted, " ")
    for (i = 1; i <= n; ++i) {
        if (permitted[i] == "pages" && target_layer ~ /^pages\//) return 1
        if (permitted[i] == target_layer) return 1
    }
    return 0
}
# The Qt breaches of a file are told after its other breaches.
function tell_qt_breaches() {
    if (qt_breaches != "") printf "%s", qt_breaches
    qt_breaches = ""
}
BEGIN { status = 0; qt_breaches = ""; current = "" }
{
    # grep -nH: file:line:text
    colon = index($0, ":"); file = substr($0, 1, colon - 1); rest = substr($0, colon + 1)
    colon = index(rest, ":"); lineno = substr(rest, 1, colon - 1); text = substr(rest, colon + 1)
    if (file != current) { tell_qt_breaches(); current = file }
    rel = substr(file, 1, length(root)) == root ? substr(file, length(root) + 1) : file
    layer = layer_of(rel)
    if (text ~ /^[[:space:]]*#[[:space:]]*include[[:space:]]*"/) {
        target = substr(text, index(text, "\"") + 1)
        quote = index(target, "\"")
        if (quote > 0) target = substr(target, 1, quote - 1)
        if (!may_include(layer, layer_of(target))) {
            print rel ":" lineno ": " layer "/ may not include \"" target "\""
            status = 1
        }
        next
    }
    forbidden = forbidden_qt(layer)
    if (forbidden != "" && text ~ ("^[[:space:]]*#[[:space:]]*include[[:space:]]*<(" forbidden ")>")) {
        qt_breaches = qt_breaches rel ":" lineno ": " layer "/ may not use " text "\n"
        status = 1
    }
}
END {
    tell_qt_breaches()
    if (status == 0) print "layers: every include stays within its layer"
    exit status
}'
