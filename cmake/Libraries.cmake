find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer glesv2 freetype2 pugixml libcurl libmd stb)
pkg_check_modules(BAKING REQUIRED IMPORTED_TARGET pugixml stb)

if(BILLIARDS_TESTS)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
endif()
