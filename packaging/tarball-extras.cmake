# Run by CPack after staging each package: the .tar.gz gets the licence and the README
# beside its usr/ folder; the .deb carries them under usr/share/doc/brakvell instead.
if(CPACK_GENERATOR STREQUAL "TGZ")
  file(COPY ${CPACK_BRAKVELL_TOP_FILES} DESTINATION ${CPACK_TEMPORARY_DIRECTORY})
endif()
