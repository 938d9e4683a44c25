# The version of the build: the base version of project() alone at the
# commit that set it, and after it BASE+N.gHASH, N the commits since then and
# HASH the commit's short name, with .dirty when tracked files differ from
# that commit.  A shallow clone that does not reach the commit that set the
# version cannot count: it gives BASE+0~gHASH, which sorts above BASE and
# below every counted form.  A tree whose top holds no .git (an export, a
# release tarball, a distribution's source package, also one unpacked inside
# another repository) gives BASE alone.  A packager's VERSION, when given, is
# the whole version, and git is not asked.  Where the top holds a .git,
# git must answer: a missing git, or one that refuses the tree (a tree of
# another owner) or fails, stops the build with its message, never giving
# BASE for a tree that is a later commit.  HACKING.md ("Versions") gives how
# the forms sort, for dpkg and rpm alike.
#
# usage: cmake -DSOURCE_DIR=DIR [-DBASE=VERSION] [-DVERSION=VERSION]
#              [-DOUTPUT_DIR=DIR] -P version.cmake
# BASE is the version of project() in DIR/CMakeLists.txt unless given;
# writes OUTPUT_DIR/version (the version, one line) and OUTPUT_DIR/version.h
# (NUMFILTERS_VERSION, for --version), each only when it changes, so that
# nothing is rebuilt for the same version; without OUTPUT_DIR it prints the
# version on standard output.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
	message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=DIR [-DBASE=VERSION] "
		"[-DVERSION=VERSION] [-DOUTPUT_DIR=DIR] -P version.cmake")
endif()
if(NOT BASE AND "${VERSION}" STREQUAL "")
	file(READ ${SOURCE_DIR}/CMakeLists.txt top)
	if(NOT top MATCHES "project\\([^)]*[ \t\n]VERSION[ \t\n]+([0-9.]+)")
		message(FATAL_ERROR "${SOURCE_DIR}/CMakeLists.txt: no VERSION "
			"in project()")
	endif()
	set(BASE ${CMAKE_MATCH_1})
endif()

# git's answer, or the build stops with git's own message: a refused tree
# or a failing git must never pass for a tree without git.
function(git out)
	execute_process(COMMAND ${git} -C ${SOURCE_DIR} ${ARGN}
		OUTPUT_VARIABLE text OUTPUT_STRIP_TRAILING_WHITESPACE
		ERROR_VARIABLE error ERROR_STRIP_TRAILING_WHITESPACE
		RESULT_VARIABLE failed)
	if(failed)
		message(FATAL_ERROR "the build's version: git ${ARGN} failed in "
			"${SOURCE_DIR}:\n${error}\nMend what git says, or give the "
			"whole version with -DSUITE_VERSION=VERSION.")
	endif()
	set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(version ${BASE})
if(NOT "${VERSION}" STREQUAL "")
	set(version ${VERSION})
elseif(EXISTS ${SOURCE_DIR}/.git)
	# A .git at the top, a directory or a worktree's file: this is a work
	# tree of its own, whose version only git can tell.
	find_program(git NAMES git)
	if(NOT git)
		message(FATAL_ERROR "the build's version: ${SOURCE_DIR} is a git "
			"work tree, but git is not installed.  Install git (the "
			"package git), or give the whole version with "
			"-DSUITE_VERSION=VERSION.")
	endif()
	execute_process(COMMAND ${git} -C ${SOURCE_DIR} rev-parse --show-toplevel
		OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE
		ERROR_VARIABLE error ERROR_STRIP_TRAILING_WHITESPACE
		RESULT_VARIABLE failed)
	if(failed AND NOT error MATCHES "^fatal: not a git repository")
		message(FATAL_ERROR "the build's version: git rev-parse "
			"--show-toplevel failed in ${SOURCE_DIR}:\n${error}\n"
			"Mend what git says, or give the whole version with "
			"-DSUITE_VERSION=VERSION.")
	endif()
	file(REAL_PATH "${SOURCE_DIR}" source)
	if(top)
		file(REAL_PATH "${top}" top)
	endif()
endif()
if("${VERSION}" STREQUAL "" AND top AND top STREQUAL source)
	# Empty where there is no commit yet.
	execute_process(COMMAND ${git} -C ${SOURCE_DIR} rev-parse --short
		--verify -q HEAD OUTPUT_VARIABLE head OUTPUT_STRIP_TRAILING_WHITESPACE
		RESULT_VARIABLE failed ERROR_QUIET)
	if(failed AND NOT failed EQUAL 1)
		git(head rev-parse --short --verify HEAD)
	endif()
	set(since "")
	set(changes "")
	if(head)
		# The last commit that changed the version line of project().
		git(since log -1 --format=%H "-G^[[:space:]]*VERSION [0-9]"
			-- CMakeLists.txt)
		git(changes status --porcelain --untracked-files=no)
	endif()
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
	set(count "")
	if(counted)
		git(count rev-list --count ${since}..HEAD)
	endif()
	if(NOT head)
		# A repository without a commit yet.
	elseif(count STREQUAL "")
		# Uncounted: 0~ sorts it below every counted form.
		set(version ${BASE}+0~g${head})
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
