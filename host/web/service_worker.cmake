# Writes the page's service worker from its template: the list of files it keeps and the name of
# their cache, from a digest of their bytes, so that each build that changes a file is a new one.
#   cmake -DSITE=<site folder> -DTEMPLATE=<service_worker.js> -DFILES=<a,b,...> -P service_worker.cmake
string(REPLACE "," ";" files "${FILES}")
file(SHA256 ${TEMPLATE} digests)
set(quoted "")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${digest}")
  list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING ${build} 0 16 HANDORY_BUILD)
list(JOIN quoted ", " HANDORY_FILES)
configure_file(${TEMPLATE} ${SITE}/service_worker.js @ONLY)
