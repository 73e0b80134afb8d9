#!/usr/bin/env bash
# Builds build/package/quorix-scorm.zip: the page as a SCORM 1.2 package that
# a learning platform imports as an activity, one item per lesson of
# lessons/index.txt, each reporting its score, passed or failed against the
# mastery score (75 unless `bash scripts/scorm.sh --mastery N`).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh --build
exec /usr/bin/python3 scripts/make_scorm.py build/web/site build/package/quorix-scorm.zip "$@"
