# Writes the service worker with a version made from the built files, so each build replaces the last.
# cmake -DSOURCE=sw.js.in -DOUT_DIR=<folder of fivefold.html> -P StampWorker.cmake
set(digest "")
foreach(file fivefold.html fivefold.js fivefold.wasm fivefold.data)
  file(SHA256 ${OUT_DIR}/${file} sum)
  string(APPEND digest ${sum})
endforeach()
string(SHA256 digest "${digest}")
string(SUBSTRING ${digest} 0 16 FIVEFOLD_WEB_VERSION)
configure_file(${SOURCE} ${OUT_DIR}/sw.js @ONLY)
