# What the pack-*.cmake scripts share, included by each.

# count_run(COMMAND...): runs it, stopping the script if it fails.
function(count_run)
  execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# count_new_output(FILE): the release file FILE, gone, in a folder that is
# there.
function(count_new_output file)
  file(REMOVE ${file})
  get_filename_component(folder ${file} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
endfunction()

# count_tar_gz(DIR FOLDER EPOCH OUT): DIR/FOLDER packed into OUT, in order
# of name, with root as owner, EPOCH as every time and modes that do not
# follow the umask, and no time or name in the compression.
function(count_tar_gz dir folder epoch out)
  execute_process(
    COMMAND tar --create --format=gnu --sort=name --owner=0 --group=0 --numeric-owner
            --mtime=@${epoch} --mode=u=rwX,go=rX --directory=${dir} ${folder}
    COMMAND gzip -9n
    OUTPUT_FILE ${out} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
