// String ids of the launcher.
#pragma once

#define IDS_MAPPER_TITLE 156   // "Abbildung" + number + ".ma2" or ".maz"
#define IDS_RANGE_TITLE 157    // "Wertebereich"
#define IDS_QUIZ_TITLE 205     // "Rate meine Gleichung"
#define IDS_NAME_TOO_LONG 1460 // a dropped or handed-over file name over the limit
