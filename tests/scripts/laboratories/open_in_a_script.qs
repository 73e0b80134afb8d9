@# @open starts from a prepared laboratory, named relative to the script, once the prompt waits
ver
@open stoned_class.qlab
dir
