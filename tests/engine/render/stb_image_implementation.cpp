// The PNG reader the screenshot tests check files with.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
