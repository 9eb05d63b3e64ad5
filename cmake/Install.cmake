# The game looks for its assets in ../share/cue-and-rail, so the prefix can be anywhere.
install(TARGETS billiards DESTINATION bin)
install(DIRECTORY ${BILLIARDS_ASSETS} DESTINATION share)
install(FILES cmake/cue-and-rail.desktop DESTINATION share/applications)
install(FILES assets/Textures/Icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME cue-and-rail.svg)
foreach(font lato wqy-microhei)
    install(FILES /usr/share/doc/fonts-${font}/copyright
        DESTINATION share/doc/cue-and-rail RENAME font-${font}.txt OPTIONAL)
endforeach()
