/* Resource number of the picture that the adapter tests embed; read by the .rc file and the tests. */
#ifndef SARANTH_ADAPTER_PICTURE_IDS_H
#define SARANTH_ADAPTER_PICTURE_IDS_H

#define IDR_ADAPTER_PICTURE 201

#endif
