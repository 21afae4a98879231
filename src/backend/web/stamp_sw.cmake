# Writes the service worker with a version made of the project's version and
# the build's own files.
set(all "")
string(REPLACE "," ";" STAMP "${STAMP}")
foreach(f ${STAMP})
  file(MD5 ${f} h)
  string(APPEND all ${h})
endforeach()
string(MD5 version "${all}")
string(SUBSTRING ${version} 0 12 version)
set(version "${PROJECT_VERSION}-${version}")
file(READ ${IN} text)
string(REPLACE "@VERSION@" ${version} text "${text}")
file(WRITE ${OUT} "${text}")
