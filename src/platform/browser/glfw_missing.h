/* The two GLFW calls that raylib's web platform makes and older emscriptens' GLFW lacks. */
#pragma once

#include <GLFW/glfw3.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*GLFWwindowcontentscalefun)(GLFWwindow* window, float xscale, float yscale);

void glfwSetWindowAttrib(GLFWwindow* window, int attrib, int value);
GLFWwindowcontentscalefun glfwSetWindowContentScaleCallback(GLFWwindow* window,
                                                            GLFWwindowcontentscalefun callback);

#ifdef __cplusplus
}
#endif
