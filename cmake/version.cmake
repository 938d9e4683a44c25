# The version of the build: the base version of project() alone at the
# commit that set it, and after it BASE+N.gHASH, N the commits since then and
# HASH the commit's short name, with .dirty when tracked files differ from
# that commit.  A shallow clone that does not reach the commit that set the
# version cannot count: it gives BASE+gHASH.  A tree that is not a git work
# tree of its own (an export, a release tarball, a distribution's source
# package) gives BASE alone.  Every form is a Debian version that sorts
# after BASE.
#
# usage: cmake -DSOURCE_DIR=DIR [-DBASE=VERSION] [-DOUTPUT_DIR=DIR] -P version.cmake
# BASE is the version of project() in DIR/CMakeLists.txt unless given;
# writes OUTPUT_DIR/version (the version, one line) and OUTPUT_DIR/version.h
# (NUMFILTERS_VERSION, for --version), each only when it changes, so that
# nothing is rebuilt for the same version; without OUTPUT_DIR it prints the
# version on standard output.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
	message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=DIR [-DBASE=VERSION] "
		"[-DOUTPUT_DIR=DIR] -P version.cmake")
endif()
if(NOT BASE)
	file(READ ${SOURCE_DIR}/CMakeLists.txt top)
	if(NOT top MATCHES "project\\([^)]*[ \t\n]VERSION[ \t\n]+([0-9.]+)")
		message(FATAL_ERROR "${SOURCE_DIR}/CMakeLists.txt: no VERSION "
			"in project()")
	endif()
	set(BASE ${CMAKE_MATCH_1})
endif()

function(git out)
	execute_process(COMMAND ${git} -C ${SOURCE_DIR} ${ARGN}
		OUTPUT_VARIABLE text OUTPUT_STRIP_TRAILING_WHITESPACE
		RESULT_VARIABLE failed ERROR_QUIET)
	if(failed)
		set(text "")
	endif()
	set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(version ${BASE})
find_program(git NAMES git)
if(git)
	# The source tree must be the top of its own work tree: a tarball
	# unpacked inside another repository is no commit of this project.
	git(top rev-parse --show-toplevel)
	file(REAL_PATH "${SOURCE_DIR}" source)
	if(top)
		file(REAL_PATH "${top}" top)
	endif()
endif()
if(git AND top STREQUAL source)
	git(head rev-parse --short HEAD)
	# The last commit that changed the version line of project().
	git(since log -1 --format=%H "-G^[[:space:]]*VERSION [0-9]" -- CMakeLists.txt)
	git(shallow rev-parse --is-shallow-repository)
	set(counted ${since})
	if(since AND shallow STREQUAL "true")
		# At the edge of a shallow history every line looks new.
		git(boundary rev-parse --git-path shallow)
		if(NOT IS_ABSOLUTE "${boundary}")
			set(boundary ${SOURCE_DIR}/${boundary})
		endif()
		if(EXISTS ${boundary})
			file(STRINGS ${boundary} edges)
			if(since IN_LIST edges)
				set(counted "")
			endif()
		endif()
	endif()
	if(counted)
		git(count rev-list --count ${since}..HEAD)
	endif()
	git(changes status --porcelain --untracked-files=no)
	if(NOT head)
		# A repository without a commit yet.
	elseif(NOT counted OR count STREQUAL "")
		set(version ${BASE}+g${head})
	elseif(NOT count STREQUAL "0" OR changes)
		set(version ${BASE}+${count}.g${head})
	endif()
	if(head AND changes)
		set(version ${version}.dirty)
	endif()
endif()

if(NOT OUTPUT_DIR)
	execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${version})
	return()
endif()
function(write_if_changed name text)
	set(old "")
	if(EXISTS ${OUTPUT_DIR}/${name})
		file(READ ${OUTPUT_DIR}/${name} old)
	endif()
	if(NOT old STREQUAL text)
		file(WRITE ${OUTPUT_DIR}/${name} "${text}")
	endif()
endfunction()
write_if_changed(version "${version}\n")
write_if_changed(version.h "#define NUMFILTERS_VERSION \"${version}\"\n")
