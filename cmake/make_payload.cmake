# Builds the setup program's payload and the self-extracting brivv-setup, at build time:
#   1. `cmake --install` of this build, stripped, into a staging folder (so the payload holds
#      whatever the installation holds), plus the bare setup program as "uninstall";
#   2. the shared libraries of brivv-cli (the HTTP component's: libcurl, libsodium and what
#      they need) under lib/, named by soname, with a manifest of their versions; the C and
#      C++ runtimes are left out, as every system that runs the setup program has them;
#   3. in the manifest too, every library the installed programs need (ldd's whole list) with
#      the Debian package that holds it here (dpkg -S), so that the setup program can check
#      the target system before it installs and name the packages of what is missing;
#   4. a gzip-compressed tar archive of it all, appended to the setup program with a trailer.
# Variables: BUILD_DIR, STAGE, SETUP_BIN, STRIP, OUTPUT (the self-extracting program).
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${STAGE}" --strip
                OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "payload: cmake --install failed")
endif()

file(COPY_FILE "${SETUP_BIN}" "${STAGE}/uninstall")
if(STRIP)
  execute_process(COMMAND "${STRIP}" --strip-unneeded "${STAGE}/uninstall" RESULT_VARIABLE rc)
endif()
file(CHMOD "${STAGE}/uninstall" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The menu's merge file of a system installation; the setup program writes its own.
file(REMOVE_RECURSE "${STAGE}/etc")

# The libraries the installed programs need, by soname, and where this machine has them.
set(needed_sonames "")
foreach(program bin/brivv bin/brivv-cli uninstall)
  execute_process(COMMAND ldd "${STAGE}/${program}" OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "payload: ldd ${program} failed")
  endif()
  string(REPLACE "\n" ";" lines "${out}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*([^ \t]+) => (/[^ \t]+)")
      list(APPEND needed_sonames "${CMAKE_MATCH_1}")
      set("path_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES needed_sonames)
list(SORT needed_sonames)
# Only what the loader finds by its search path is checked: a library that a dependency finds
# through its own run path (libpulsecommon in a pulseaudio/ folder) comes with that dependency's
# package.
find_program(LDCONFIG ldconfig PATHS /sbin /usr/sbin)
if(LDCONFIG)
  execute_process(COMMAND "${LDCONFIG}" -p OUTPUT_VARIABLE out ERROR_QUIET)
  string(REGEX MATCHALL "\n[ \t]+[^ \t\n]+ \\(" cached "${out}")
  list(TRANSFORM cached REPLACE "^\n[ \t]+([^ \t\n]+) \\($" "\\1")
  if(cached)
    set(searched "")
    foreach(soname IN LISTS needed_sonames)
      if(soname IN_LIST cached)
        list(APPEND searched "${soname}")
      endif()
    endforeach()
    set(needed_sonames "${searched}")
  endif()
endif()
# dpkg knows a library by the path its package installed, with or without the /usr prefix
# that merged-/usr systems show; ask for both.
set(queries "")
foreach(soname IN LISTS needed_sonames)
  set(path "${path_${soname}}")
  list(APPEND queries "${path}")
  if(path MATCHES "^/usr(/.*)$")
    list(APPEND queries "${CMAKE_MATCH_1}")
  else()
    list(APPEND queries "/usr${path}")
  endif()
endforeach()
find_program(DPKG dpkg)
if(DPKG AND queries)
  execute_process(COMMAND "${DPKG}" -S ${queries} OUTPUT_VARIABLE out ERROR_QUIET)
  string(REPLACE "\n" ";" lines "${out}")
  foreach(line IN LISTS lines)
    # "libqt6multimedia6:amd64: /usr/lib/x86_64-linux-gnu/libQt6Multimedia.so.6"
    if(line MATCHES "^diversion")
      continue()
    endif()
    if(NOT line MATCHES "^([^:, ]+)[^ ]*: (/.*)$")
      continue()
    endif()
    set(package "${CMAKE_MATCH_1}")
    get_filename_component(soname "${CMAKE_MATCH_2}" NAME)
    set("package_${soname}" "${package}")
  endforeach()
endif()
set(needs "")
foreach(soname IN LISTS needed_sonames)
  set(package "${package_${soname}}")
  if(NOT package)
    set(package "-")
  endif()
  string(APPEND needs "need ${soname} ${package}\n")
endforeach()

execute_process(COMMAND ldd "${STAGE}/bin/brivv-cli" OUTPUT_VARIABLE ldd_out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "payload: ldd brivv-cli failed")
endif()
set(manifest "${needs}")
set(runtime "^(linux-vdso|linux-gate|ld-linux|libc\\.|libm\\.|libmvec|libpthread|libdl\\.|librt\\.|libresolv|libutil|libnss|libstdc\\+\\+|libgcc_s|libasan|libubsan|liblsan|libtsan)")
string(REPLACE "\n" ";" ldd_lines "${ldd_out}")
foreach(line IN LISTS ldd_lines)
  if(NOT line MATCHES "^[ \t]*([^ \t]+) => (/[^ \t]+)")
    continue()
  endif()
  set(soname "${CMAKE_MATCH_1}")
  set(path "${CMAKE_MATCH_2}")
  if(soname MATCHES "${runtime}")
    continue()
  endif()
  file(REAL_PATH "${path}" real)
  get_filename_component(real_name "${real}" NAME)
  # The version is what follows ".so." in the real file's name (libcurl.so.4.8.0: 4.8.0).
  set(version "0")
  if(real_name MATCHES "\\.so\\.([0-9.]+)$")
    set(version "${CMAKE_MATCH_1}")
  endif()
  # file(COPY) keeps the file's time, which the replace rule compares.
  file(REMOVE_RECURSE "${STAGE}/.lib-copy")
  file(MAKE_DIRECTORY "${STAGE}/lib")
  file(COPY "${real}" DESTINATION "${STAGE}/.lib-copy")
  file(RENAME "${STAGE}/.lib-copy/${real_name}" "${STAGE}/lib/${soname}")
  string(APPEND manifest "lib lib/${soname} ${version}\n")
endforeach()
file(REMOVE_RECURSE "${STAGE}/.lib-copy")
file(WRITE "${STAGE}/.brivv-payload" "${manifest}")

get_filename_component(out_dir "${OUTPUT}" DIRECTORY)
set(archive "${out_dir}/brivv-payload.tar.gz")
file(GLOB top RELATIVE "${STAGE}" "${STAGE}/*")
list(REMOVE_ITEM top ".brivv-payload")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cfz "${archive}" --format=gnutar --
                        .brivv-payload ${top}
                WORKING_DIRECTORY "${STAGE}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "payload: making the archive failed")
endif()

file(SIZE "${archive}" size)
string(LENGTH "${size}" digits)
math(EXPR pad "20 - ${digits}")
string(REPEAT "0" ${pad} zeros)
file(WRITE "${out_dir}/brivv-payload.trailer" "\nBRIVV-PAYLOAD ${zeros}${size}\n")
execute_process(COMMAND cat "${STAGE}/uninstall" "${archive}" "${out_dir}/brivv-payload.trailer"
                OUTPUT_FILE "${OUTPUT}.part" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "payload: joining the setup program and its archive failed")
endif()
file(CHMOD "${OUTPUT}.part" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
