// The PNG reader the screenshot tests check the program's pictures with.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
