/* Read before FreeType's own headers in the browser build (-imacros): the module list is ours,
   so the library links only the modules the app's TrueType faces need. */
#define FT_CONFIG_MODULES_H <razuvad/ftmodule.h>
