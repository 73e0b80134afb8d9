# What `cmake --install` puts where (under CMAKE_INSTALL_PREFIX): the programs
# in bin/, the data in share/quorix/ (the programs find it relative to
# themselves) with the lessons, the menu entry, the icons, the AppStream data, the manual page
# and the copyright. Debian wants manual pages and changelogs compressed.
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(gzipped ${PROJECT_BINARY_DIR}/gzipped)

# The files that name the version get it from the project's one version.
set(versioned ${PROJECT_BINARY_DIR}/packaging)
foreach(file quorix.6 quorix.metainfo.xml changelog)
  configure_file(${packaging}/${file}.in ${versioned}/${file} @ONLY)
endforeach()

find_program(GZIP gzip REQUIRED)
function(quorix_gzip source name)
  add_custom_command(OUTPUT ${gzipped}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${gzipped}
    COMMAND ${GZIP} -9 -n -c ${source} > ${gzipped}/${name}.gz
    DEPENDS ${source} VERBATIM)
  list(APPEND gzipped_files ${gzipped}/${name}.gz)
  set(gzipped_files ${gzipped_files} PARENT_SCOPE)
endfunction()
quorix_gzip(${versioned}/quorix.6 quorix.6)
quorix_gzip(${packaging}/quorix-alias.6 quorix-script.6)
quorix_gzip(${packaging}/quorix-alias.6 quorix-monkey.6)
quorix_gzip(${versioned}/changelog changelog)
add_custom_target(quorix_gzipped ALL DEPENDS ${gzipped_files})

install(TARGETS quorix quorix-script quorix-monkey RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/virlist.txt data/qrixhelp.DOC data/qrixinfo.DOC data/virus.pic
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quorix)
# The lessons a teacher hands out: quorix --lesson /usr/share/quorix/lessons/NAME.qs
install(DIRECTORY lessons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quorix/lessons FILES_MATCHING PATTERN "*.qs")
install(FILES ${packaging}/quorix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The type of NAME.qlab, so that a double click on a saved laboratory opens it.
install(FILES ${packaging}/quorix-laboratory.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME quorix.xml)
foreach(size 48x48 256x256)
  install(FILES ${packaging}/icons/${size}/quorix.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
endforeach()
install(FILES ${versioned}/quorix.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${gzipped}/quorix.6.gz ${gzipped}/quorix-script.6.gz ${gzipped}/quorix-monkey.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packaging}/copyright ${gzipped}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
