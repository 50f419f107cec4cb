# Writes LIBRARY's SHA-256 beside it as LIBRARY.sha256, in sha256sum's format,
# for the program's check before it loads the chart library.
#   cmake -DLIBRARY=<path> -P WriteLibraryDigest.cmake
file(SHA256 "${LIBRARY}" digest)
get_filename_component(name "${LIBRARY}" NAME)
file(WRITE "${LIBRARY}.sha256" "${digest}  ${name}\n")
