# The browser build: the engine, the shell, the services and every game
# compiled with emscripten, the web backend instead of SDL, no SQLite and no
# libcurl (the browser's storage and fetch stand in for them). The art and
# sound are the native build's generated files (CASINO_WEB_RES_DIR).

set(CASINO_WEB_RES_DIR "${CMAKE_SOURCE_DIR}/build/release/res" CACHE PATH
    "The generated art and sound to serve")
# clang reports fields that only the desktop build reads.
add_compile_options(-Wno-unused-private-field -fexceptions)

file(GLOB_RECURSE web_srcs CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/src/engine/*.cpp ${CMAKE_SOURCE_DIR}/src/services/*.cpp
     ${CMAKE_SOURCE_DIR}/src/app/*.cpp ${CMAKE_SOURCE_DIR}/src/games/*.cpp
     ${CMAKE_SOURCE_DIR}/src/backend/web/*.cpp ${CMAKE_SOURCE_DIR}/src/backend/headless/*.cpp)
# The window build's automation drives the desktop loop, which the page has not.
list(FILTER web_srcs EXCLUDE REGEX
     ".*/(src/app/main|src/app/oddsgen|save_store_sqlite|sqlite_score_store|http_fetcher|curl_library|automation_window)\\.cpp$")
# The desktop backend's pieces that use no SDL.
list(APPEND web_srcs ${CMAKE_SOURCE_DIR}/src/backend/sdl/letterbox.cpp
     ${CMAKE_SOURCE_DIR}/src/backend/sdl/text_wrap.cpp
     ${CMAKE_SOURCE_DIR}/src/backend/sdl/desktop_url.cpp)

# The native build's tables (returns, Blackjack's openings), beside its art,
# compiled in as there.
get_filename_component(web_native_dir ${CASINO_WEB_RES_DIR} DIRECTORY)
set(web_returns_source ${CMAKE_BINARY_DIR}/returns.cpp)
add_custom_command(
  OUTPUT ${web_returns_source}
  COMMAND ${CMAKE_COMMAND} -DIN=${web_native_dir}/returns.tsv -DOUT=${web_returns_source}
          -P ${CMAKE_SOURCE_DIR}/src/app/returns_source.cmake
  DEPENDS ${web_native_dir}/returns.tsv ${CMAKE_SOURCE_DIR}/src/app/returns_source.cmake)
set(web_openings_source ${CMAKE_BINARY_DIR}/blackjack_openings.cpp)
add_custom_command(
  OUTPUT ${web_openings_source}
  COMMAND ${CMAKE_COMMAND} -DIN=${web_native_dir}/blackjack_openings.tsv
          -DOUT=${web_openings_source}
          -P ${CMAKE_SOURCE_DIR}/src/app/openings_source.cmake
  DEPENDS ${web_native_dir}/blackjack_openings.tsv
          ${CMAKE_SOURCE_DIR}/src/app/openings_source.cmake)
list(APPEND web_srcs ${web_returns_source} ${web_openings_source})

# nlohmann-json is header-only; only its folder joins the include path.
set(web_include ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${web_include})
file(CREATE_LINK /usr/include/nlohmann ${web_include}/nlohmann SYMBOLIC)

set(site ${CMAKE_BINARY_DIR}/site)
add_executable(casino_web ${web_srcs})
set_target_properties(casino_web PROPERTIES OUTPUT_NAME casino SUFFIX ".js"
                                            RUNTIME_OUTPUT_DIRECTORY ${site})
target_include_directories(casino_web PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_include_directories(casino_web SYSTEM PRIVATE ${web_include})
set(web_library ${CMAKE_SOURCE_DIR}/src/backend/web/library.js)
target_link_options(casino_web PRIVATE
  -fexceptions -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=16777216
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_casino_pointer,_casino_key,_casino_visibility,_casino_automation
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS,IDBFS,addRunDependency,removeRunDependency
  -lidbfs.js --js-library ${web_library})
set_property(TARGET casino_web APPEND PROPERTY LINK_DEPENDS ${web_library})

# The page, its manifest, the service worker, the fonts and the art.
set(page_files index.html manifest.webmanifest)
set(page_outputs)
foreach(f ${page_files})
  add_custom_command(OUTPUT ${site}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${f} ${site}/${f}
    DEPENDS ${CMAKE_SOURCE_DIR}/web/${f})
  list(APPEND page_outputs ${site}/${f})
endforeach()
set(font_files /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
    /usr/share/fonts/truetype/lato/Lato-Bold.ttf /usr/share/fonts/truetype/lato/Lato-Regular.ttf)
foreach(f ${font_files})
  get_filename_component(n ${f} NAME)
  add_custom_command(OUTPUT ${site}/fonts/${n}
    COMMAND ${CMAKE_COMMAND} -E copy ${f} ${site}/fonts/${n} DEPENDS ${f})
  list(APPEND page_outputs ${site}/fonts/${n})
endforeach()
add_custom_command(OUTPUT ${site}/res/files.txt
  COMMAND ${CMAKE_COMMAND} -DRES=${CASINO_WEB_RES_DIR} -DOUT=${site}/res
          -P ${CMAKE_SOURCE_DIR}/src/backend/web/copy_res.cmake
  DEPENDS ${CASINO_WEB_RES_DIR}/manifest.txt ${CMAKE_SOURCE_DIR}/src/backend/web/copy_res.cmake
  COMMENT "Copying the generated art and sound")
# The service worker carries the build's version, so a new build replaces the
# cached one.
add_custom_command(OUTPUT ${site}/sw.js
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/web/sw.js -DOUT=${site}/sw.js
          -DSTAMP=${site}/casino.wasm,${site}/casino.js,${site}/res/files.txt
          -DPROJECT_VERSION=${PROJECT_VERSION}
          -P ${CMAKE_SOURCE_DIR}/src/backend/web/stamp_sw.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/web/sw.js casino_web ${site}/res/files.txt
          ${CMAKE_SOURCE_DIR}/src/backend/web/stamp_sw.cmake)
add_custom_target(casino_site ALL DEPENDS ${page_outputs} ${site}/res/files.txt ${site}/sw.js)
