# Copies the kit into the installation folder without undoing the user's edits.
# cmake -DKIT=<kit folder> -DDEST=<installation folder> -DMANIFEST=<file> -P assemble_kit.cmake
#
# The manifest keeps, for every kit file, the hash of the version last put into the
# installation. A file is copied when it is missing, or when the shipped version changed and
# the installed copy is still the one last put there. A copy the user changed is kept; when the
# shipped version changed since, one line says so. Without a manifest (an installation folder
# assembled before there was one) every file is copied, as then.
foreach(v KIT DEST MANIFEST)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "assemble_kit.cmake needs -D${v}=...")
  endif()
endforeach()

set(have_manifest 0)
if(EXISTS "${MANIFEST}")
  set(have_manifest 1)
  file(STRINGS "${MANIFEST}" rows ENCODING UTF-8)
  foreach(row IN LISTS rows)
    # "<hash> <relative path>": the hash has no blank, the path may have some.
    if(row MATCHES "^([0-9a-f]+) (.+)$")
      string(MD5 key "${CMAKE_MATCH_2}")
      set("shipped_${key}" "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endif()

file(MAKE_DIRECTORY "${DEST}")
file(GLOB_RECURSE files RELATIVE "${KIT}" "${KIT}/*")
list(SORT files)
set(out "")
foreach(rel IN LISTS files)
  set(src "${KIT}/${rel}")
  set(dst "${DEST}/${rel}")
  file(SHA256 "${src}" kit_hash)
  string(MD5 key "${rel}")
  set(last "${shipped_${key}}")
  set(record "${kit_hash}")
  if(NOT EXISTS "${dst}" OR NOT have_manifest)
    set(copy 1)
  else()
    file(SHA256 "${dst}" dst_hash)
    if(dst_hash STREQUAL kit_hash)
      set(copy 0)
    elseif(NOT last STREQUAL "" AND dst_hash STREQUAL last)
      set(copy 1)  # untouched since the last assembly: the newer shipped version goes in
    else()
      set(copy 0)  # the user's version
      if(last STREQUAL "")
        set(record "0")  # not put there by an assembly: the user's own, kept from now on
      else()
        set(record "${last}")
      endif()
      if(NOT record STREQUAL kit_hash)
        message(NOTICE "Kept your edited ${rel}; the shipped version is newer: ${src}")
      endif()
    endif()
  endif()
  if(copy)
    get_filename_component(dir "${dst}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(COPY_FILE "${src}" "${dst}")
  endif()
  string(APPEND out "${record} ${rel}\n")
endforeach()
file(WRITE "${MANIFEST}.new" "${out}")
file(RENAME "${MANIFEST}.new" "${MANIFEST}")
