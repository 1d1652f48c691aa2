#ifndef ALL_SYNTAX_H
#define ALL_SYNTAX_H
#define ID_TWO 2
#define BASE_W 100 /* width without the margin */
#define ID_EDIT (200 + 11)
#ifdef NOT_DEFINED
#define ID_EDIT 999
#else
#define ID_SPARE 7
#endif
#endif
