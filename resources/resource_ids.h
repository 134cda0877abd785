/* Resource numbers of the embedded pictures; read by the .rc file and by the program. */
#ifndef SARANTH_RESOURCE_IDS_H
#define SARANTH_RESOURCE_IDS_H

#define IDI_PROGRAM_ICON 1
#define IDR_PHOTOGRAPH_LARGE 101
#define IDR_PHOTOGRAPH_SMALL 102
#define IDR_KEY_CHART 103
#define IDR_NOTICE_MEDIUM 104
#define IDR_NOTICE_LOW 105

#endif
