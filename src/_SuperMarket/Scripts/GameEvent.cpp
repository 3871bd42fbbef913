#include "_SuperMarket/Scripts/GameEvent.h"
