install(TARGETS reeflark DESTINATION bin)
install(DIRECTORY content ${GENERATED_CONTENT} DESTINATION share/reeflark)
install(FILES packaging/reeflark.desktop DESTINATION share/applications)
install(FILES content/Icon/reeflark.svg DESTINATION share/icons/hicolor/scalable/apps)
