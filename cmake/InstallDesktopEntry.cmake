# Run by `cmake --install`: writes the menu entry with the absolute path of the installed executable in Exec.
# LUMADEX_DESKTOP_TEMPLATE, LUMADEX_DESKTOP_DIR and LUMADEX_EXECUTABLE are set by the install code before it.
set(executable "${LUMADEX_EXECUTABLE}")
if(NOT IS_ABSOLUTE "${executable}")
    set(executable "${CMAKE_INSTALL_PREFIX}/${executable}")
endif()

# An Exec argument with a space or another reserved character is quoted by the desktop-entry rules: double quotes
# around it, with " ` $ \ escaped; then the value's own escapes (backslash) and % are doubled.
set(exec "${executable}")
if(exec MATCHES "[] \t\"'\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(LUMADEX_DESKTOP_EXEC "${exec}")

set(folder "${LUMADEX_DESKTOP_DIR}")
if(NOT IS_ABSOLUTE "${folder}")
    set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
endif()
set(target "$ENV{DESTDIR}${folder}/lumadex.desktop")
configure_file("${LUMADEX_DESKTOP_TEMPLATE}" "${target}" @ONLY)
message(STATUS "Installing: ${target} (Exec=${LUMADEX_DESKTOP_EXEC})")
