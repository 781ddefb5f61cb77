#include "stamp/main_routine.h"

int main(int argc, char** argv) { return orvadel::Main(argc, argv); }
