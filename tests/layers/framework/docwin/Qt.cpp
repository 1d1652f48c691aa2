// Qt outside the platform layer.
#include <QWidget>
