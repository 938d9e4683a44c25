# A manual page for the build tree, with the build's version in its
# footer: the page in the source tree names only the suite there
# (".TH NAME SECTION DATE numfilters TITLE"), so that it stays readable as
# it is.  Run at build time, so that a new commit's build gets its version.
#
# usage: cmake -DSOURCE=PAGE -DVERSION_FILE=FILE -DOUTPUT=PAGE -P page.cmake

cmake_minimum_required(VERSION 3.25)

file(STRINGS ${VERSION_FILE} version LIMIT_COUNT 1)
file(READ ${SOURCE} text)
set(th "(^|\n)(\\.TH [^ ]+ [1-9] [-0-9]+) numfilters ")
if(NOT text MATCHES "${th}")
	message(FATAL_ERROR "${SOURCE}: the .TH line must read "
		".TH NAME SECTION DATE numfilters TITLE")
endif()
string(REGEX REPLACE "${th}" "\\1\\2 \"numfilters ${version}\" " text
	"${text}")
file(WRITE ${OUTPUT}.new "${text}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
