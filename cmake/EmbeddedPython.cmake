# Finds the interpreter to embed and lays out its home, "Python37", beside the plug-in.

# Boost.Python is built for the system's Python, and another one may come first on PATH.
set(Python3_EXECUTABLE /usr/bin/python3 CACHE FILEPATH "The Python that Boost.Python was built for")
find_package(Python3 REQUIRED COMPONENTS Interpreter Development)
set(python_version ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR})
find_package(Boost REQUIRED COMPONENTS python${Python3_VERSION_MAJOR}${Python3_VERSION_MINOR})
set(QX_BOOST_PYTHON Boost::python${Python3_VERSION_MAJOR}${Python3_VERSION_MINOR})

set(QX_PYTHON_HOME ${PROJECT_BINARY_DIR}/Python37)
set(QX_SCRIPT_DIR ${QX_PYTHON_HOME}/Lib)
file(MAKE_DIRECTORY ${QX_PYTHON_HOME}/lib ${QX_SCRIPT_DIR})
file(CREATE_LINK ${Python3_EXECUTABLE} ${QX_PYTHON_HOME}/python.exe SYMBOLIC)
file(CREATE_LINK ${Python3_STDLIB} ${QX_PYTHON_HOME}/lib/python${python_version} SYMBOLIC)
