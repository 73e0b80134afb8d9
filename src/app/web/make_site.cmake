# Puts the site's files beside its program in SITE: the page, the lessons
# (lessons/index.txt and the .qs files), the web app manifest with its icons,
# and sw.js naming this build (a digest of every file it keeps), so that a
# browser that kept an older build fetches the new one whole. Then the
# single file, quorix.html: the page without what fetches files beside it,
# with the program of SINGLE_JS (its wasm and data inside) in its place.
# cmake -DSOURCE_DIR=... -DWEB_DIR=... -DSITE=... -DSINGLE_JS=... -P make_site.cmake
file(COPY_FILE ${WEB_DIR}/index.html ${SITE}/index.html ONLY_IF_DIFFERENT)
file(COPY_FILE ${WEB_DIR}/manifest.webmanifest ${SITE}/manifest.webmanifest ONLY_IF_DIFFERENT)
file(COPY_FILE ${SOURCE_DIR}/packaging/icons/48x48/quorix.png ${SITE}/icon-48.png ONLY_IF_DIFFERENT)
file(COPY_FILE ${SOURCE_DIR}/packaging/icons/256x256/quorix.png ${SITE}/icon-256.png ONLY_IF_DIFFERENT)

# The lessons as the source has them, none left over from an earlier build.
file(REMOVE_RECURSE ${SITE}/lessons)
file(GLOB lessons RELATIVE ${SOURCE_DIR}/lessons ${SOURCE_DIR}/lessons/*.qs)
list(SORT lessons)
file(COPY ${SOURCE_DIR}/lessons/index.txt DESTINATION ${SITE}/lessons)
set(kept index.html quorix.js quorix.wasm quorix.data manifest.webmanifest icon-48.png icon-256.png
    lessons/index.txt)
foreach(lesson IN LISTS lessons)
  file(COPY ${SOURCE_DIR}/lessons/${lesson} DESTINATION ${SITE}/lessons)
  list(APPEND kept lessons/${lesson})
endforeach()

set(digests "")
set(names "'./'")
foreach(name IN LISTS kept)
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
  string(APPEND names ", '${name}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 QUORIX_SITE_VERSION)
set(QUORIX_SITE_FILES "${names}")
configure_file(${WEB_DIR}/sw.js.in ${SITE}/sw.js @ONLY)

file(READ ${WEB_DIR}/index.html page)
string(REGEX REPLACE "<!-- preload: -->.*<!-- :preload -->\n" "" page "${page}")
string(REGEX REPLACE "<!-- offline: -->.*<!-- :offline -->\n" "" page "${page}")
string(FIND "${page}" "<!-- program: -->" start)
string(FIND "${page}" "<!-- :program -->" end)
if(start LESS 0 OR end LESS start)
  message(FATAL_ERROR "index.html has no <!-- program: --> ... <!-- :program --> block")
endif()
string(SUBSTRING "${page}" 0 ${start} before)
string(SUBSTRING "${page}" ${end} -1 after)
string(LENGTH "<!-- :program -->" marker)
string(SUBSTRING "${after}" ${marker} -1 after)
file(READ ${SINGLE_JS} program)
string(FIND "${program}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "${SINGLE_JS} holds </script and cannot be put into a page")
endif()
file(WRITE ${SITE}/quorix.html.part "${before}<script>\n${program}</script>${after}")
file(RENAME ${SITE}/quorix.html.part ${SITE}/quorix.html)
