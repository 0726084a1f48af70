#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher's spreadsheets read our figures as numbers: the report (as
# «Copiar informe» and pruebas --formato tsv write it) and the class table
# (pruebas --resumen) are opened with Gnumeric's ssconvert under es_ES.UTF-8
# in the comma form and under es_MX.UTF-8 in the point form, and every cell
# that holds a number in the point form must come back as a numeric cell of
# the very same double (so that =B2*2 gives twice the core's value); every
# other cell stays text. The workbook of pruebas --formato xlsx is opened
# under both locales: its sheet «Resumen» must be the point form's table
# cell for cell, its sheet «Valores» each file's values. Debian's
# libxlsxwriter writes a number with 16 significant digits ("%.16G"), so a
# workbook's number may differ from the double in its 17th digit (a relative
# 1e-16; Excel itself keeps 15 digits): there the check allows 1e-15.
#
# Run by ctest as SpreadsheetRoundtrip (tests/lab/CMakeLists.txt). Needs
# the Debian packages gnumeric and locales (scripts/ensure-packages.sh test;
# the Spanish locales are compiled into a scratch folder, nothing is
# installed).
#
# Usage: scripts/spreadsheet-roundtrip.sh [build folder]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
lab=$build/lab/velmora-lab
[[ -x $lab ]] || { echo "no $lab: build velmora-lab first" >&2; exit 2; }
command -v ssconvert >/dev/null || { echo "ssconvert missing: apt-get install gnumeric" >&2; exit 2; }

scratch=$(mktemp -d /tmp/velmora-spreadsheet.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/locales"
for locale in es_ES es_MX; do
    localedef -i "$locale" -f UTF-8 "$scratch/locales/$locale.UTF-8" 2>/dev/null ||
        { echo "cannot compile the locale $locale" >&2; exit 2; }
done

# A class of two submissions and a long run, in both forms.
mkdir -p "$scratch/entregas/ana" "$scratch/entregas/beto"
"$lab" generar lineal 302 40 13 33 --bdl "$scratch/entregas/ana/" >/dev/null
"$lab" generar bbs 7 10403 --bdl "$scratch/entregas/beto/" >/dev/null
for decimal in punto coma; do
    # The run is read back in the form it was written.
    "$lab" generar multiplicativo 1 16807 2147483647 --cantidad 1000 --formato tsv --decimal "$decimal" \
        > "$scratch/corrida-$decimal.tsv"
    "$lab" pruebas --formato tsv --decimal "$decimal" "$scratch/corrida-$decimal.tsv" > "$scratch/informe-$decimal.tsv"
    "$lab" pruebas --resumen --formato tsv --decimal "$decimal" "$scratch/entregas" > "$scratch/clase-$decimal.tsv"
done
# Written under a locale of the comma: the workbook's numbers do not follow it.
LOCPATH=$scratch/locales LC_ALL=es_ES.UTF-8 "$lab" pruebas --formato xlsx --salida "$scratch/clase.xlsx" "$scratch/entregas"
# The «Valores» sheet's reference: a column per file, its name first.
for student in ana beto; do
    { echo "$scratch/entregas/$student/Datos.bdl"
      "$lab" pruebas --formato tsv "$scratch/entregas/$student/Datos.bdl" | sed -n '/^Valores$/,$p' | tail -n +2 | cut -f2
    } > "$scratch/valores-$student.txt"
done
paste "$scratch/valores-ana.txt" "$scratch/valores-beto.txt" > "$scratch/valores.tsv"

# Opens file under locale and compares each cell of its sheet number
# (from 0) with the point form's.
check() {
    local locale=$1 file=$2 reference=$3 number=${4:-0} tolerance=${5:-0}
    LOCPATH=$scratch/locales LC_ALL=$locale.UTF-8 ssconvert "$file" "$file.$locale.gnumeric" 2>"$file.log" ||
        { cat "$file.log" >&2; return 1; }
    python3 - "$file.$locale.gnumeric" "$reference" "$locale" "$number" "$tolerance" <<'PYTHON'
import gzip, math, sys, xml.etree.ElementTree as tree
sheet, reference, locale, number, tolerance = sys.argv[1:6]
tolerance = float(tolerance)
gnumeric = '{http://www.gnumeric.org/v10.dtd}'
cells = {}
sheets = list(tree.parse(gzip.open(sheet)).getroot().iter(gnumeric + 'Sheet'))
for cell in sheets[int(number)].iter(gnumeric + 'Cell'):
    cells[(int(cell.get('Row')), int(cell.get('Col')))] = (cell.get('ValueType'), cell.text or '')
numbers = texts = 0
failures = []
for row, line in enumerate(open(reference, encoding='utf-8').read().split('\n')[:-1]):
    for col, field in enumerate(line.split('\t')):
        kind, value = cells.get((row, col), (None, ''))
        try:
            expected = float(field)
        except ValueError:
            expected = None
        if expected is not None and math.isfinite(expected):
            numbers += 1
            if kind != '40' or abs(float(value) - expected) > tolerance * abs(expected):
                failures.append(f'{row + 1}:{col + 1} «{field}» read as {kind} «{value}»')
        elif field:
            texts += 1
            if kind == '40':
                failures.append(f'{row + 1}:{col + 1} text «{field}» read as the number {value}')
print(f'{locale} {sheet.rsplit("/", 1)[-1]} sheet {number}: {numbers} numeric cells equal to the core\'s values'
      f'{" within a relative " + str(tolerance) if tolerance else ""}, '
      f'{texts} text cells, {len(failures)} wrong')
for failure in failures[:10]:
    print('  ' + failure)
sys.exit(1 if failures else 0)
PYTHON
}

status=0
for table in informe clase; do
    check es_ES "$scratch/$table-coma.tsv" "$scratch/$table-punto.tsv" || status=1
    check es_MX "$scratch/$table-punto.tsv" "$scratch/$table-punto.tsv" || status=1
done
# The workbook holds the class table; the tsv goes on with the «Clase» block
# after an empty line.
sed '/^$/,$d' "$scratch/clase-punto.tsv" > "$scratch/clase-tabla.tsv"
for locale in es_ES es_MX; do
    check "$locale" "$scratch/clase.xlsx" "$scratch/clase-tabla.tsv" 0 1e-15 || status=1
    check "$locale" "$scratch/clase.xlsx" "$scratch/valores.tsv" 1 1e-15 || status=1
done
# The mistake the two forms avoid, for the record: the point form under es_ES.
echo "For comparison, the point form under es_ES (expected to be wrong):"
check es_ES "$scratch/informe-punto.tsv" "$scratch/informe-punto.tsv" | head -4 || true
exit $status
